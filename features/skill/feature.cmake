# The feature's library (cmake/Feature.cmake): DEPS names the libraries of the
# folders it builds on and the features whose shared interface it includes.
velmora_feature(skill SAMPLE_BUNDLE DEPS velmora_feature_hero velmora_feature_item velmora_feature_equip velmora_battle velmora_mainscreen velmora_feature_herogrowth)
