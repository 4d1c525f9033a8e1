#pragma once
// The bundle's files kept between runs of the writer: a folder per stamp of the
// inputs, so a run whose inputs are unchanged copies the files it would draw
// and encode again (the configuration, which names one run's port, is never kept).
#include <filesystem>
#include <string>
#include <vector>

#include "tools/samplebundle/SampleKit.h"

namespace samplebundle {

// A stamp of the files below each input (every regular file: its path and
// content) and of `identity`; an input that is a file counts by itself, one given
// twice once. Missing inputs count as missing.
std::string inputStamp(const std::vector<fs::path>& inputs, const std::string& identity = std::string());

// The running program's build id (a hash the linker made of its content) in hex;
// empty when it was linked without one.
std::string programBuildId();

// Copies the kept files of `stamp` into `bundle`; false (nothing copied) when
// none are kept.
bool restoreFromCache(const fs::path& cache, const std::string& stamp, const fs::path& bundle);
// Keeps `files` under `stamp`, in place of every other stamp. Runs side by side
// may do it at once: a stamp's folder appears whole or not at all.
void storeInCache(const fs::path& cache, const std::string& stamp, const Files& files);

}  // namespace samplebundle
