#pragma once
// The one full-screen view of every dungeon walk and battle, made once and
// reused for each copy. The shell: layout and the stack of layers around the map
// area, the status bar with the darkening mask that follows the moves left, the
// exploration reminder, the report panel's buttons and the return button. The
// map: the map view of the current copy under its fog grid, the walls of both
// map styles, exploration, and the registry of the units standing on it. The
// speed button. And the battle overlay: unit items with bars, buffs and auras,
// the anger bar, the hand battle's skill choice, and the staging of attacks,
// ultimates and hits with the end signals the playback waits for.
//
// The registry holds references to units the element layer owns: each unit is
// disposed once, by whoever removes it. dispose() empties the scene for the
// next copy; the view, its layers, the map views and the weather stay.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/GameBase/MinorFight/model/HitInfo.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace engine::text {
class TextField;
}
namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace common {
class BitmapSprite;
}
namespace Module::Copy::Monster {
class MonsterVo;
}  // namespace Module::Copy::Monster
namespace GameBase::Map::model {
class IMapTransfrom;
class MapData;
}  // namespace GameBase::Map::model
namespace GameBase::Map::view {
class FlatMap;
class MinorMap;
class Pseudo3DMap;
}  // namespace GameBase::Map::view
namespace GameBase::MinorFight::model {
class BattleCondition;
}
namespace GameBase::MinorFight::model {
class BattleAction;
}

namespace GameBase::MinorFight::view::unit {
class MSGrid;
class MSUnit;
}  // namespace GameBase::MinorFight::view::unit
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}
namespace scene::weather {
class MinorWeather;
}
namespace scene::effect {
class BgTextList;
}
namespace GameBase::SkillMgr::Model::vo {
class BaseSkillMainVo;
}
namespace Socket::minorFightCmd {
class CCMD2101Info;
}

namespace GameBase::MinorFight::view {

class MinorScene : public WindowMgr::view::PopContainer {
public:
    // The scene's own setFilter (the grey step of a unit's picture) is an overload.
    using PopContainer::setFilter;
    // Window keys: the scene, and the main view it stays open above.
    static constexpr int32_t KEY = 23;
    static constexpr int32_t PARENT_KEY = 1111;
    static constexpr const char* ATLAS = "minorFight";
    static constexpr const char* ATLAS_IMAGE = "minorFight/minorFight.png";
    static constexpr const char* ATLAS_XML = "minorFight/minorFight.xml";
    static constexpr const char* LAYOUT = "minorFight/minorFightMain.ui";
    // The system values of the speed control: the unlock rows of triple and
    // double speed ("[level,"hint",copyId]"), and the default speed step.
    static constexpr int32_t SPEED_3_NEED_LEVEL = 89;
    static constexpr int32_t SPEED_2_NEED_LEVEL = 97;
    static constexpr int32_t SPEED_DEFAULT = 128;
    static constexpr int32_t MAX_SPEED_STEP = 3;
    static constexpr const char* SPEED_MARK = "\u00d7";
    // Status bar texts and colours.
    static constexpr int32_t RATE_TEXT = 944;
    static constexpr int32_t MOVES_TEXT = 945;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t YELLOW = 0xFFFE36;
    static constexpr int32_t LOW_MOVES = 16;
    static constexpr int32_t FULL_RATE = 100;
    static constexpr int32_t REMINDER_STEP = 10;
    static constexpr const char* REMINDER_EFFECT = "Assets/Effects/ui/explore/tixing.atf";
    static constexpr int32_t REMINDER_FPS = 25;
    static constexpr double MAP_WIDTH = 640;
    static constexpr double MAP_HEIGHT = 520;
    static constexpr const char* BG_EXT = ".jpg";
    static constexpr int32_t MAIN_MUSIC = 2;
    // Report panel: closed and open heights of its background, and its bottom edge.
    static constexpr double REPORT_CLOSED = 160;
    static constexpr double REPORT_OPEN = 340;
    static constexpr double REPORT_BOTTOM = 635;
    // Unit types of the registry (keys "type_id").
    static constexpr int32_t ROLE = 0;
    static constexpr int32_t BOSS_GROUP = 1;
    static constexpr int32_t MONSTER_GROUP = 2;
    static constexpr int32_t COLLECTION = 6;
    static constexpr int32_t DOOR = 11;
    // Collection icons after the role's visit: a box, anything else.
    static constexpr int32_t OPEN_BOX_ICON = 6;
    static constexpr int32_t EMPTY_ICON = 5;
    static constexpr int32_t BOX_TYPE = 2;
    static constexpr const char* ENTER_COPY = "EnterCopy";

    static std::shared_ptr<MinorScene> getInstance();
    // Disposes and forgets the view; the next getInstance() makes a new one.
    static void disposeStatic();
    static bool hasInstance();

    MinorScene();
    ~MinorScene() override;

    // --- shell ---
    void loadTextureCompleted();
    void updateTxt(int32_t rate);
    void showExplorTixingEffect();
    void OnExplorateTixingEffectEnd(engine::events::Event* event);
    void _btnDetailTouchHandler();
    void _bmExReportSlideTouchHandler();
    void _btnReturnTouchHandler();
    void initMercBlood(const std::vector<std::shared_ptr<model::BattleCondition>>& conditions);
    void updateWeather(int32_t weather);
    // Opens and closes the view through the pop-up manager (a child window of the
    // main view: opening it leaves the main view open beneath).
    void setIsPop(bool value) override;
    // The base release (the arguments are not passed on), then the background picture.
    void releaseTextures(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr) override;
    // Empties the scene for the next copy; the view stays usable. A battle staged
    // at that moment ends: its timers are dropped and an ultimate gives back the speed.
    void dispose() override;
    bool skinLoaded = false;

    // --- map, fog and units ---
    void initMap(const runtime::Value& ignored = runtime::Value::null());
    void OnMapLoadComplete(engine::events::Event* event);
    void updateGridBlocksByValue();
    void map3DSetBlockHandler();
    void map2DSetBlockHandler();
    void checkExplorated(const runtime::Point& cell);
    void setGridExplorated(const runtime::Point& cell, bool free);
    void checkAllGridExploration();
    void explorateInfoChange(runtime::Event* event);
    void addUnit(int32_t id, int32_t type, std::shared_ptr<unit::MSUnit> unit, const runtime::Point& cell);
    std::shared_ptr<unit::MSUnit> removeUnit(int32_t id, int32_t type, bool dispose);
    std::shared_ptr<unit::MSUnit> getUnit(int32_t id, int32_t type) const;
    std::optional<std::string> getUnitKey(const unit::MSUnit* unit) const;
    std::optional<runtime::Point> getUnitPosition(int32_t id, int32_t type) const;
    std::shared_ptr<unit::MSUnit> moveUnit(int32_t id, int32_t type, const runtime::Point& cell, bool free);
    void addEffect(const std::shared_ptr<engine::display::DisplayObject>& object,
                   const std::optional<runtime::Point>& point = std::nullopt);
    void removeEffect(engine::display::DisplayObject* object);
    void removeUnitsWhereRoleExists();
    static std::string unitKey(int32_t id, int32_t type) { return std::to_string(type) + "_" + std::to_string(id); }

    // --- speed ---
    static int32_t showSpeed();
    static int32_t showSpeed(int32_t multiple);
    void speedInit();
    void speedCheck();
    void N_bitmapex_accelerateTouchHandler_();

    // --- battle overlay: unit items, bars, buffs, auras, level-ups ---
    struct BuffEntry {
        int32_t buffId = 0;
        int32_t id = 0;
    };
    static constexpr int32_t MAX_BUFFS = 4;
    static constexpr int32_t MAX_AURAS = 10;
    static constexpr double TRAIL_SPEED = 50;
    static constexpr double FRONT_SPEED = 150;
    static constexpr double GREY_CACHE_MS = 2000;
    static constexpr const char* LEVEL_PREFIX = "Lv.";
    static constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* HERO_FIGHT_DIR = "Assets/ModelPic/Player/Fight/";
    static constexpr const char* BUFF_ICON_DIR = "Assets/Effects/Battle/buff/";
    static constexpr const char* LEVEL_UP_EFFECT = "Assets/Ui/minorFight/effect/shenjitexiao.atf";
    static constexpr const char* NAME_BG_HERO = "Assets/GoodsIcon/else/yl_skill_name_bg.png";
    static constexpr const char* NAME_BG_SKILL = "Assets/GoodsIcon/else/skill_name_bg.png";
    static constexpr const char* BOSS_MARK = "fight_icon_boss";
    static constexpr const char* ELITE_MARK = "fight_icon_jyg";
    static constexpr int32_t ASSIST_TEXT = 946;
    static constexpr int32_t ASSIST_MAIN_TEXT = 947;
    static constexpr int32_t ENEMY_NAME_TEXT = 948;

    int32_t type() const { return _type; }
    void setType(int32_t value);
    bool BG_VISIBLE() const { return _vis; }
    void setBG_VISIBLE(bool value);
    void initMonsterBlood(const std::vector<std::shared_ptr<model::BattleCondition>>& conditions);
    void initEnemyBlood(const std::vector<std::shared_ptr<model::BattleCondition>>& conditions);
    void updateMonsterBlood(const std::shared_ptr<model::BattleCondition>& condition);
    void updateEnemyBlood(const std::shared_ptr<model::BattleCondition>& condition);
    void updateMercBlood(const std::shared_ptr<model::BattleCondition>& condition);
    virtual void updateMonsterItem(const std::shared_ptr<model::BattleCondition>& condition,
                                   engine::display::Sprite* item, bool animate);
    virtual void updateMercItem(const std::shared_ptr<model::BattleCondition>& condition, engine::display::Sprite* item,
                                bool animate);
    // Renders the unit items' changed labels now rather than in the next frame:
    // the battle's start lays out the texts its first frame would.
    void renderItemTexts();
    void updateAnger(double anger, int32_t maxAnger);
    bool isShowAngerBar() const;
    void playBuffEffect(int32_t battleId, int32_t buffId, int32_t id);
    void removeBuffEffect(int32_t battleId, int32_t id);
    static int32_t indexOfBuff(int32_t id, const std::vector<BuffEntry>* list);
    void showBuffs(int32_t battleId, const std::vector<BuffEntry>& list);
    void clearBuffEffect(int32_t battleId);
    void clearAllBuffEffect();
    void updateAuras();
    void clearAllAura();
    void playMercLevUpEffect(int32_t battleId);
    void playEnemyLevUpEffect(int32_t battleId);
    void updateEnemyName();
    void setEnemyNameVisible(bool value);
    // The battle's coloured report lines, the latest REPORT_KEEP of them, for a
    // report list to show; emptied with the scene.
    struct ReportLine {
        std::string text;
        uint32_t colour = 0;
    };
    static constexpr size_t REPORT_KEEP = 32;
    void addReport(const std::string& line, uint32_t colour);
    // Oldest first.
    const std::vector<ReportLine>& reportLines() const { return _reportLines; }

    // --- hand-battle skill choice, automatic mode, battle layout ---
    static constexpr int32_t HAND_OFFSET = -125;
    static constexpr double HIDDEN_Y = 961;
    static constexpr int32_t BIG_SLOT = 4;
    static constexpr int32_t AOYI_SLOT = 5;
    static constexpr double TAP_NEXT_MS = 150;
    static constexpr double AUTO_CHOOSE_MS = 100;
    static constexpr double AUTO_NEXT_MS = 200;
    static constexpr double HOLD_TICK_MS = 100;
    static constexpr int32_t TURNS_TEXT = 1867;
    static constexpr const char* SKILL_ICON_DIR = "Assets/SkillIcon/";
    static constexpr const char* FRAME_EFFECT = "Assets/Effects/Battle/common/new/kuang.atf";
    static constexpr const char* ARROW_EFFECT = "Assets/Ui/cave/effect/jiantou.atf";
    static constexpr const char* CLICK_EFFECT = "Assets/Ui/cave/effect/dianji.atf";
    static constexpr const char* NO_BIG_MARK = "\u7981";
    using Choice = Socket::minorFightCmd::CCMD2101Info;
    using Choices = std::vector<std::shared_ptr<Choice>>;

    // The scene asks the run controller (MinorSceneControllerAsks), the settings
    // (MinorSceneSettingsAsks), the talents (MinorSceneTalentAsks) and the hero
    // hall (MinorSceneHallAsks).

    bool isAutoHand() const;
    void showSkillItem();
    void select_cmd();
    void startSelect();
    void setSkillArr(const std::shared_ptr<model::BattleCondition>& hero);
    void touchSkill(engine::events::Event* event);
    void addTouchCounter();
    void updateSkillInfo(int32_t skillId);
    void autoSelect();
    void setAuto();
    void changeAuto();
    void enterFight();
    void exitFight();
    void hideSkillItem();
    void PlayEffect(engine::display::DisplayObject* target);
    void PlayEffect2(engine::display::DisplayObject* target);
    void PlayEffect3();
    void OnCircleEffEnd(engine::events::Event* event = nullptr);
    void OnCircleEffEnd2(engine::events::Event* event = nullptr);
    void OnCircleEffEnd3(engine::events::Event* event = nullptr);
    void removeAoyiName();

    // --- attacks, ultimates, hits and numbers ---
    static constexpr const char* FIGHT_EFFECT_DIR = "Assets/Effects/Battle/fight/";
    static constexpr const char* AOYI_EFFECT = "Assets/Effects/Battle/Aoyi/all.atf";
    static constexpr const char* HERO_WHOLE_DIR = "Assets/ModelPic/Player/Whole/";
    static constexpr const char* AOYI_NAME_DIR = "Assets/Effects/Battle/Aoyi_Name/";
    static constexpr const char* AOYI_LINE = "fight_line";
    static constexpr const char* UNDER_ATTACK = "Assets/Effects/Battle/under_attack.png";
    static constexpr const char* HIT_FLASH = "hitFilter";
    static constexpr int32_t SKILL_NAME_SYS_VALUE = 111;
    // An ultimate whose effect never arrives still ends after this long.
    static constexpr double AOYI_LONGEST_MS = 10000;
    void playAttackEffect(int32_t attackerId, int32_t skillId, const std::vector<model::HitInfo>& hits);
    void checkShowSkillName(engine::display::Sprite* item, const GameBase::SkillMgr::Model::vo::BaseSkillMainVo* skill,
                            bool ownSideHero);
    void itemAttack(engine::display::Sprite* item, int32_t direction, int32_t attackerId,
                    std::function<void()> onEnd = nullptr);
    void itemMoveInY(engine::display::Sprite* item, int32_t direction, std::optional<int32_t> battleId,
                     std::function<void()> onEnd = nullptr);
    void showAoyiNameAllComponent();
    void showAoyiNameImg(int32_t skillId);
    void playHitEffect(int32_t targetId, int32_t amount, int32_t skillId, bool isFenDan);
    void playBloodEffect(int32_t targetId, int32_t amount, int32_t style);
    void itemHited(engine::display::Sprite* item, int32_t direction, int32_t targetId,
                   std::function<void()> onEnd = nullptr);
    void showBeHitSkillEffect(int32_t skillId, double x, double y, engine::display::Sprite* item, int32_t direction);
    void onPlayBeHitSkillEffectEnd(engine::events::Event* event);
    void showUnderAttackBmEx(engine::display::Sprite* item);
    // With the battle's start, what its first hits would make on their frames:
    // the skill rows read, damage numbers pooled for the most hits of an action,
    // each unit item's hit flash (hidden) and the hit effect movies' atlases
    // asked of the store.
    void prepareHits(const std::vector<std::shared_ptr<model::BattleAction>>& actions);
    static constexpr size_t MAX_PREPARED_NUMBERS = 16;
    void beHitEnd();
    // True from an ultimate's start until its attacker is back; the playback waits on it.
    bool playingAoyi = false;
    bool playingAoyiEffect() const { return _playingAoyi; }
    bool isMonsterAttack() const { return _isMonsterAttack; }

    // --- state for the playback and tests ---
    bool isNewMap() const { return _isNewMap; }
    const std::shared_ptr<engine::display::Sprite>& mapLayer() const { return _mapLayer; }
    const std::shared_ptr<engine::display::Sprite>& elementLayer() const { return _elementLayer; }
    const std::shared_ptr<engine::display::Sprite>& effectLayer() const { return _effectLayer; }
    const std::shared_ptr<engine::display::Sprite>& overEffectLayer() const { return _overEffectLayer; }
    const std::shared_ptr<engine::display::Sprite>& sceneContainer() const { return mSceneContainer; }
    const std::shared_ptr<engine::display::Sprite>& weatherBackgroundLayer() const { return _weatherBackgroundLayer; }
    const std::shared_ptr<engine::display::Sprite>& weatherLayer() const { return mWeatherLayer; }
    const std::shared_ptr<engine::display::Image>& actionPowerMask() const { return _actionPowerMask; }
    const std::shared_ptr<common::BitmapSprite>& bgImage() const { return _bgImage; }
    const std::shared_ptr<engine::display::Image>& backdrop() const { return _img; }
    const std::shared_ptr<common::Display::EffectMovie>& explorateTixing() const { return _explorateTixing; }
    int32_t curExplorate() const { return _curExplorate; }
    const std::vector<std::shared_ptr<unit::MSGrid>>& gridList() const { return _gridList; }
    const std::map<std::string, std::shared_ptr<unit::MSUnit>>& unitDic() const { return _unitDic; }
    const std::map<int32_t, engine::display::Sprite*>& mercItemDic() const { return _mercItemDic; }
    const std::map<int32_t, engine::display::Sprite*>& monsterItemDic() const { return _monsterItemDic; }
    const std::map<int32_t, std::vector<BuffEntry>>& buffDic() const { return _buffDic; }
    const std::map<int32_t, runtime::Point>& itemPosDic() const { return _itemPosDic; }
    const Choices& cmdArr() const { return _cmdArr; }
    bool isInSelect() const { return _isInSelect; }
    int32_t curMercId() const { return _curMercId; }
    int32_t mercYOffect() const { return _mercYOffect; }
    const std::shared_ptr<scene::effect::BgTextList>* bgTextListOf(engine::display::DisplayObject* item) const;
    Map::view::MinorMap* map() const { return _map; }
    const std::shared_ptr<scene::weather::MinorWeather>& minorWeather() const { return _minorWeather; }
    int32_t bloodOriginWidth() const { return _bloodOriginWidth; }
    int32_t angerOriginWidth() const { return _angerOriginWidth; }
    // Layout lookups for the playback and the overlay.
    using BaseView::q;
    using BaseView::t;

    std::string className() const override { return "MinorScene"; }

protected:
    void onInitView() override;
    const WindowMgr::view::TouchHandlerTable* touchHandlers() const override;
    void bindEvents();
    void drawBg();

private:
    const Map::model::IMapTransfrom* transform() const;
    unit::MSGrid* gridAt(int32_t x, int32_t y) const;
    bool insideGrid(int32_t x, int32_t y) const;
    void explorateCell(int32_t x, int32_t y);
    static void readSpeedRow(int32_t id, std::vector<std::string>& fields);
    static bool speedLocked(const std::vector<std::string>& fields);
    void showSpeedHint(bool show);

    std::shared_ptr<common::BitmapSprite> _bgImage;
    std::shared_ptr<engine::display::Image> _actionPowerMask;
    std::shared_ptr<common::Display::EffectMovie> _explorateTixing;
    int32_t _curExplorate = 0;
    std::shared_ptr<engine::display::Sprite> _mapLayer;
    std::shared_ptr<engine::display::Sprite> _elementLayer;
    std::shared_ptr<engine::display::Sprite> _effectLayer;
    std::shared_ptr<engine::display::Sprite> _overEffectLayer;
    int32_t _bloodOriginWidth = 0;
    int32_t _angerOriginWidth = 0;
    runtime::Point _headIconPoint;
    runtime::Point _aoyiPicPoint;
    runtime::Rectangle _effectRect;
    std::map<int32_t, engine::display::Sprite*> _mercItemDic;
    std::vector<engine::display::Sprite*> _skillItemArray;
    int32_t _mercItemNum = 7;
    int32_t _monItemNum = 5;
    std::shared_ptr<scene::weather::MinorWeather> _minorWeather;
    engine::display::DisplayObject* _aoyiRolePic = nullptr;
    runtime::Point _centerPoint;
    std::shared_ptr<Module::YingLingNew::Start::model::YLStartManager> _ylManager;
    std::vector<engine::display::DisplayObject*> _myAuraArr;
    std::vector<engine::display::DisplayObject*> _theyAuraArr;
    engine::text::TextField* _myAuraText = nullptr;
    engine::text::TextField* _theyAuraText = nullptr;
    common::uiComponents::Canvas* _myAuraBg = nullptr;
    common::uiComponents::Canvas* _theyAuraBg = nullptr;
    engine::display::DisplayObject* _jt = nullptr;
    engine::display::DisplayObject* _skillInfoTab = nullptr;
    engine::display::DisplayObject* _autoBtn = nullptr;
    // The skill bar's two switches and its background, found once with the skin:
    // a battle's end hides them without searching the layout.
    engine::display::DisplayObject* _jnBtn = nullptr;
    engine::display::DisplayObject* _ayBtn = nullptr;
    engine::display::DisplayObject* _skillBg = nullptr;
    std::shared_ptr<engine::display::Sprite> _weatherBackgroundLayer;
    std::shared_ptr<engine::display::Sprite> mWeatherLayer;
    std::shared_ptr<engine::display::Sprite> mSceneContainer;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<engine::display::Sprite> _reportContainer;
    // Battle overlay.
    struct AttackContext;
    // The last attack's context, taken again by the next attack once nothing else holds it.
    std::shared_ptr<AttackContext> mSpareAttack;
    std::shared_ptr<AttackContext> takeAttackContext();
    engine::display::Sprite* itemOf(int32_t battleId) const;
    void setFilter(engine::display::Sprite* item, int32_t hp, int32_t battleId);
    void showRole(const std::weak_ptr<engine::display::DisplayObject>& picture, const std::string& url, bool place);
    void placeHead(engine::display::DisplayObject* picture) const;
    void stopBars(engine::display::DisplayObject* trail, engine::display::DisplayObject* front);
    void showFloatingName(engine::display::Sprite* item, bool ownSide, const std::string& background,
                          const std::string& text);
    scene::effect::BgTextList& bgTextList(engine::display::Sprite* item, bool ownSide);
    void angerDark();
    bool slotAvailable(int32_t slot, int32_t cd) const;
    bool angerFull() const;
    void later(double ms, std::function<void()> fn);
    void playAoyiSkillEffect(const std::shared_ptr<AttackContext>& context);
    void onPlayAoyiSkillEnd(const std::shared_ptr<AttackContext>& context);
    void attackEnd();
    void aoyiAttackEnd(const std::shared_ptr<AttackContext>& context);
    void restoreAoyiSpeed();
    std::shared_ptr<common::uiComponents::BitmapEx> createAoyiNameBgLine(double x, double offset);
    std::shared_ptr<common::uiComponents::BitmapEx> createAoyiNameImg();
    int32_t setting(const char* key) const;
    void showHolePic(const std::string& url);
    void endBattleStaging();

    std::map<int32_t, engine::display::Sprite*> _monsterItemDic;
    std::vector<ReportLine> _reportLines;
    std::map<int32_t, std::vector<BuffEntry>> _buffDic;
    std::map<engine::display::DisplayObject*, std::shared_ptr<scene::effect::BgTextList>> _bgTxtListDic;
    bool _showEnemyName = false;
    std::vector<std::shared_ptr<model::BattleCondition>> _myArr;
    size_t _curSeq = 0;
    int32_t _curMercId = 0;
    std::vector<int32_t> _curSkills;
    Choices _cmdArr;
    bool _isInSelect = false;
    bool _hasSelectBig = false;
    bool _hasSelectAoyi = false;
    int32_t _autoSkillID = 0;
    // One choice per offer: every offer takes a new number, and what an earlier
    // offer scheduled (its automatic choice, the next offer) is dropped.
    uint32_t _offerSerial = 0;
    bool _offerChosen = false;
    bool _ownAutoHand = false;
    int32_t _touchCounter = 0;
    bool _isTouch = false;
    uint32_t timeID = 0;
    int32_t _touchSlot = 0;
    int32_t _mercYOffect = 0;
    std::map<int32_t, runtime::Point> _itemPosDic;
    bool _hasItemPos = false;
    std::shared_ptr<common::Display::EffectMovie> _CircleEff;
    std::shared_ptr<common::Display::EffectMovie> _CircleEff2;
    std::shared_ptr<common::Display::EffectMovie> _CircleEff3;
    bool _IsPlaying = false;
    bool _isMonsterAttack = false;
    bool _playingAoyi = false;
    // The speed an ultimate put aside while it plays at normal speed.
    std::optional<int32_t> _aoyiSavedMultiple;
    std::shared_ptr<engine::display::Image> _aoyiMask;
    std::shared_ptr<common::uiComponents::BitmapEx> _aoyiNameBgLineDown;
    std::shared_ptr<common::uiComponents::BitmapEx> _aoyiNameBgLineUp;
    std::shared_ptr<common::uiComponents::BitmapEx> _aoyiNameImg;
    int32_t _aoyiNameImgId = 0;
    // Timers and tween callbacks of the battle; cleared when the scene is emptied.
    runtime::Subscriptions mBattleLife;
    // Hit and attack effects whose play ended, kept to play the same file again
    // (their "complete" listeners live in mBattleLife, so they go with it). Room
    // for the movies of every target of the last few actions at the highest speed.
    using SpareMovies = std::vector<std::shared_ptr<common::Display::EffectMovie>>;
    SpareMovies mSpareHitMovies;
    // Hit movie atlases the battle's start loaded, each holding one reference until the battle ends.
    std::vector<std::string> mHeldHitAtlases;
    SpareMovies mSpareAttackMovies;
    static constexpr size_t MAX_SPARE_HIT_MOVIES = 32;
    static constexpr size_t MAX_SPARE_ATTACK_MOVIES = 8;
    // Plays the movie of `path` on `parent` at (x, y): a spare of that file from
    // the start again, or a new one whose end calls `onEnd`.
    std::shared_ptr<common::Display::EffectMovie> playEffectMovie(SpareMovies& spares, const std::string& path,
                                                                  engine::display::Sprite* parent, double x, double y,
                                                                  void (MinorScene::*onEnd)(engine::events::Event*));
    // Off its parent; kept among `spares` while there is room, else disposed.
    void keepOrDispose(SpareMovies& spares, size_t room, engine::events::Event* event);
    void onAttackEffectEnd(engine::events::Event* event);
    // The named parts of a unit item, found in the layout once: a hit updates its
    // item without searching. Held weakly and looked up again when one has gone.
    enum ItemPart { HEAD, FRONT, TRAIL, ELITE, UP, DOWN, BOSS, CAREER, TAB, CIRCLE, NAME, LEVEL, ITEM_PARTS };
    struct PartsOf {
        engine::display::DisplayObject* part[ITEM_PARTS] = {};
        engine::display::DisplayObject* operator[](ItemPart which) const { return part[which]; }
    };
    struct KeptParts {
        std::weak_ptr<engine::display::DisplayObject> item;
        std::weak_ptr<engine::display::DisplayObject> part[ITEM_PARTS];
        // What `part` holds, handed out while it has not expired: a hit checks
        // its parts without taking a reference to each.
        engine::display::DisplayObject* raw[ITEM_PARTS] = {};
        bool found[ITEM_PARTS] = {};
    };
    PartsOf partsOf(engine::display::Sprite* item);
    std::unordered_map<const engine::display::DisplayObject*, KeptParts> mItemParts;
    // The head picture each item was last asked to show: asked again only on a change.
    struct ShownRole {
        std::weak_ptr<engine::display::DisplayObject> picture;
        std::string url;
    };
    std::unordered_map<const engine::display::DisplayObject*, ShownRole> mShownRoles;
    // The heads a release took off while their battle was staged, shown again once the scene is back.
    std::vector<ShownRole> mHeadsToShow;
    void showHeadsAgain();
    // Per monster item, what its trailing bar does when its tween ends: made once
    // per battle and handed to every bar tween of the item, with the health it
    // was last animated to.
    struct BarEnd {
        std::shared_ptr<const runtime::Function> done;
        int32_t hp = 0;
        int32_t battleId = 0;
        // The monster row of `rowOf`, and the monster and rank whose looks (name,
        // marks, frames, head) the item shows since its last hit; 0: none yet.
        std::shared_ptr<Module::Copy::Monster::MonsterVo> row;
        int32_t rowOf = 0;
        int32_t looksOf = 0;
        int32_t looksAdvance = 0;
        // The front bar's end; the bar tweens started for the item and not ended
        // yet; whether a bar may move by a tween not counted (a new record
        // cannot know what moved its bars before it).
        std::shared_ptr<const runtime::Function> frontDone;
        int32_t moving = 0;
        bool foreign = true;
    };
    std::unordered_map<const engine::display::DisplayObject*, BarEnd> mBarEnds;
    // The level each monster was shown with in this battle (by battle id, with its
    // row): a hand battle sets its items up again every turn, and a level drawn anew
    // each turn would change under the player's eyes. Forgotten when the fight ends.
    std::unordered_map<int32_t, std::pair<int32_t, int32_t>> mShownLevels;
    // A hit's shake: its callbacks, made once and handed to the pooled tweens of
    // every hit it plays, and the state of that hit. Emptied with the battle.
    struct Shake {
        std::shared_ptr<const runtime::Function> jitter;
        std::shared_ptr<const runtime::Function> done;
        std::weak_ptr<engine::display::Sprite> target;
        runtime::Point home;
        int32_t counter = 0;
        bool busy = false;
        std::function<void()> onEnd;
    };
    std::vector<std::shared_ptr<Shake>> mShakes;
    // File names built per health change and per hit, each in a buffer of its own.
    std::string mHeadPath;
    std::string mEffectPath;
    std::string mEffectXmlPath;
    // The effect movie of this file cannot be read (the store remembers it until a reload): none is made.
    bool effectUnreadable(const std::string& path);
    double X1 = 772.55;
    double X2 = 568.1;
    int32_t _handPos = 827;
    int32_t _effectPos = 1;
    int32_t MaxTouch = 3;
    int32_t _type = 0;
    bool _vis = true;

    // Map, fog and registry.
    bool _isNewMap = false;
    Map::view::MinorMap* _map = nullptr;
    std::shared_ptr<Map::view::FlatMap> _map2D;
    std::shared_ptr<Map::view::Pseudo3DMap> _map3D;
    std::shared_ptr<Map::model::MapData> _mapData;
    std::vector<std::shared_ptr<unit::MSGrid>> _gridList;
    std::map<std::string, std::shared_ptr<unit::MSUnit>> _unitDic;

    runtime::Subscription mMapLoad;
    runtime::Subscription mExplorateChange;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace GameBase::MinorFight::view
