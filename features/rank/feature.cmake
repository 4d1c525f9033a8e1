# The feature's library (cmake/Feature.cmake): DEPS names the libraries of the
# folders it builds on and the features whose shared interface it includes.
velmora_feature(rank SAMPLE_BUNDLE DEPS velmora_mainscreen velmora_battle velmora_feature_hero velmora_feature_item velmora_feature_welfare velmora_feature_guild velmora_feature_social)
