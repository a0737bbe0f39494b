/*
 * Each builder writes into the tree's temporary directory and returns *this, so calls can be
 * chained. addMap and addPak build their bytes with the BSP and PAK writers and then store them
 * through add.
 */
#include "support/GameTree.h"

#include "support/BspWriter.h"

#include <filesystem>

namespace support {

GameTree& GameTree::add(std::string_view relative, std::string_view bytes) {
    writeFile(file(relative), bytes);
    return *this;
}

GameTree& GameTree::addDir(std::string_view relative) {
    // create_directories also succeeds when the directory already exists.
    std::filesystem::create_directories(file(relative));
    return *this;
}

GameTree& GameTree::addMap(std::string_view relative, std::string_view message) {
    return add(relative, makeBsp(playableEntities(message)));
}

GameTree& GameTree::addPak(std::string_view relative, const std::vector<PakFileSpec>& files) {
    return add(relative, makePak(files));
}

} // namespace support
