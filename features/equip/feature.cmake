# The feature's library (cmake/Feature.cmake): DEPS names the libraries of the
# folders it builds on and the features whose shared interface it includes.
velmora_feature(equip DEPS velmora_battle velmora_feature_boss velmora_feature_item velmora_feature_hero velmora_feature_copy velmora_feature_shop velmora_feature_herogrowth velmora_feature_gem velmora_feature_guide velmora_feature_welfare)
