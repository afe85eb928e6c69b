#pragma once

#include <filesystem>

#include "foundation/constants/GameProduct.h"
#include "foundation/storage/JSONLocalStorage.h"

namespace varnock::test {

// Where a game started on the data folder `data` keeps the product's saved game.
inline std::filesystem::path SaveIn(const std::filesystem::path& data,
                                    const char* product = kGameProductName) {
  return data / "08b0666c-2dd4-4d47-84d6-4d61af34e9e9" / product / JSONLocalStorage::FILENAME;
}

}  // namespace varnock::test
