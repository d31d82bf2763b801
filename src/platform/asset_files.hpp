#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace vexa {

// Where the files of a picture or a clip come from. A file that a person put in the folder
// (NAME.png or NAME.svg in pictures/, NAME.ogg or NAME.wav in sounds/) wins over the one
// that the art and sound generators wrote to the folder's generated/, so replacing
// generated art needs no code change.
inline constexpr std::string_view kGeneratedFolder = "generated";

inline constexpr std::string_view kPictureExtensions[] = {".png", ".svg"};
inline constexpr std::string_view kClipExtensions[] = {".ogg", ".wav"};

// The first existing file among DIR/NAME.EXT and then DIR/generated/NAME.EXT, extensions in
// the given order; nothing when there is none or the name could leave the folder.
std::optional<std::filesystem::path> findAssetFile(const std::filesystem::path& dir,
                                                   std::string_view name,
                                                   std::span<const std::string_view> extensions);

inline std::optional<std::filesystem::path> findPictureFile(const std::filesystem::path& dir,
                                                            std::string_view name) {
    return findAssetFile(dir, name, kPictureExtensions);
}

inline std::optional<std::filesystem::path> findClipFile(const std::filesystem::path& dir,
                                                         std::string_view name) {
    return findAssetFile(dir, name, kClipExtensions);
}

}  // namespace vexa
