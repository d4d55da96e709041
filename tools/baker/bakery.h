#pragma once

#include "files.h"

namespace baker {

// Bakes what `sources`/bake.xml lists into `output`, redoing only what has changed since `cache` last saw it.
void bake_assets(const fs::path& sources, const fs::path& cache, const fs::path& output);

}  // namespace baker
