# The feature's library (cmake/Feature.cmake): DEPS names the libraries of the
# folders it builds on and the features whose shared interface it includes.
velmora_feature(herogrowth SAMPLE_BUNDLE DEPS velmora_feature_hero velmora_feature_item velmora_feature_emblem velmora_battle)
