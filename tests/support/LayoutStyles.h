/*
 * Supplies one stylesheet text that lets sample layouts be built with few pictures: many style
 * names share the same five skin names. It holds data only, with no logic, and the text is fixed
 * at compile time, so a fixture can hand it on as a plain C string.
 */
#pragma once
// The styles the features' sample layouts name, over the fixture skin's
// pictures: for fixtures that build those layouts on the fixture skin
// (FeatureStage::World::css).
namespace testsupport {

// Styles refer to other entries by name, so a rename has to be made on both sides: Button18 takes
// its text format from the entry called normal. The canvas styles on CanvasSkin carry the rect
// 10,10,10,10, while those on Canvas29 and Canvas48 carry zeros. The two tab styles use the button
// pictures in opposite order, and in both the selected picture differs from the unselected one, so
// a test can tell the states apart by skin name.
inline constexpr const char* SAMPLE_LAYOUT_CSS = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas0" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas79" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas2" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas9" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas11" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas12" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_frame5" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_frame3" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_choose" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas48" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas_bar" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas_bar_anger" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas_bar_trail" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas50" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas51" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas59" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas60" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas61" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_slot" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas81" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas109" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas110" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas_new" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_circle" skin="Canvas29" rect="0,0,0,0"/>
    <style name="clear" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_check" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas_shade" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_dim" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas_new" skin="Canvas48" rect="0,0,0,0"/>
  </component>
  <component name="TabBar"><tab name="TabBar" upSkin="Button_downSkin" downSkin="Button_upSkin" selectedUpSkin="Button_upSkin" rect="10,10,10,10"/>
    <tab name="SubTab" upSkin="Button_upSkin" downSkin="Button_downSkin" selectedUpSkin="Button_downSkin" rect="10,10,10,10"/></component>
</css>)";

}  // namespace testsupport
