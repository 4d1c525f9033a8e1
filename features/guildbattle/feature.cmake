# The feature's library (cmake/Feature.cmake): DEPS names the libraries of the
# folders it builds on and the features whose shared interface it includes.
velmora_feature(guildbattle SAMPLE_BUNDLE DEPS velmora_mainscreen velmora_feature_welfare velmora_feature_guild velmora_feature_fairy velmora_feature_item velmora_battle)
