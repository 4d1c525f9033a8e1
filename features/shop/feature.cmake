# The feature's library (cmake/Feature.cmake): DEPS names the libraries of the
# folders it builds on and the features whose shared interface it includes.
velmora_feature(shop SAMPLE_BUNDLE DEPS velmora_mainscreen velmora_feature_item velmora_feature_hero velmora_feature_welfare)
