/*
 * Finds out whether the pictures and clips that scenes name exist and decode. The scenes are
 * walked as plain JSON and the names gathered into two sets, so a name used twice is checked once.
 * Those sets are then looked up in the assets folder and decoded with SDL_image and SDL_mixer,
 * which gives one line of text per problem and an empty list when there is none. A separate
 * function picks lines about missing or unreadable assets out of a log.
 */
#include "asset_audit.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "platform/asset_files.hpp"
#include "platform/json_text.hpp"
#include "platform/log.hpp"
#include "platform/scene_catalog.hpp"

namespace vexa::test {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Component fields whose texts are names of pictures or clips, set in the scene and used
// by the code later (a dial shows the picture of its value).
enum class Holds { Pictures, Clips };
// Ties a component field's name to the set its texts belong in. The component's class plays no
// part, so a field of the same name in another component is gathered too.
struct NameField {
    std::string_view field;
    Holds holds;
};
// A component field that holds asset names needs a row here; without one its names are not
// collected and so not checked.
constexpr NameField kNameFields[] = {
    {"clip", Holds::Clips},
    {"boxPicture", Holds::Pictures},
};

// Takes one name or a list of them, nested to any depth: ["a", ["b", ""]] adds "a" and "b". Empty
// texts and values of other kinds add nothing.
void addNames(const json& value, std::set<std::string>& into) {
    if (value.is_string() && !value.get_ref<const std::string&>().empty())
        into.insert(value.get<std::string>());
    if (value.is_array())
        for (const json& item : value)
            addNames(item, into);
}

// Goes depth first through a scene or one of its objects. "objects" leads from the scene to its
// objects and "children" from an object to those below it; names under other keys are passed over.
void collect(const json& node, NamedAssets& named) {
    if (node.is_array()) {
        for (const json& item : node)
            collect(item, named);
        return;
    }
    if (!node.is_object()) return;
    if (auto image = node.find("image"); image != node.end() && image->is_object())
        if (auto picture = image->find("picture"); picture != image->end())
            addNames(*picture, named.pictures);
    if (auto sound = node.find("sound"); sound != node.end() && sound->is_object())
        if (auto clip = sound->find("clip"); clip != sound->end()) addNames(*clip, named.clips);
    // With "fields": {"clip": ["a", "b"]}, both names go to the clips.
    if (auto components = node.find("components"); components != node.end())
        for (const json& component : *components)
            if (auto fields = component.find("fields"); fields != component.end())
                for (const NameField& f : kNameFields)
                    if (auto value = fields->find(std::string(f.field)); value != fields->end())
                        addNames(*value, f.holds == Holds::Pictures ? named.pictures : named.clips);
    if (auto children = node.find("children"); children != node.end()) collect(*children, named);
    if (auto objects = node.find("objects"); objects != node.end()) collect(*objects, named);
}

// Opens SDL_mixer on SDL's current audio driver for as long as it lives, unless it is
// open already.
class MixerOpen {
public:
    // Ends in one of three states: the mixer was open already (nothing to close, no problem), it
    // could not be opened (problem_ is set), or it was opened here (opened_ is true).
    MixerOpen() {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // Mix_QuerySpec returns how many times the device has been opened, so anything but 0 means
        // somebody else owns it.
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem_ = std::string("no audio to decode clips with: ") + SDL_GetError();
            return;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(48000, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            problem_ = std::string("SDL_mixer does not open: ") + Mix_GetError();
            // The destructor does nothing unless opened_ is set, so the audio subsystem started
            // above has to be given back here.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        opened_ = true;
    }
    ~MixerOpen() {
        if (!opened_) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A copy would close the same device a second time.
    MixerOpen(const MixerOpen&) = delete;
    MixerOpen& operator=(const MixerOpen&) = delete;
    const std::string& problem() const { return problem_; }

private:
    // True only when this object opened the device, so that the destructor leaves a device opened
    // elsewhere running.
    bool opened_ = false;
    std::string problem_;
};

constexpr int kSvgCheckWidth = 64;

// Returns an empty string for a good picture, otherwise the first problem met: no file, then no
// decoding, then no pixels.
std::string pictureProblem(const fs::path& pictures, const std::string& name) {
    const std::optional<fs::path> file = findPictureFile(pictures, name);
    if (!file)
        return "picture \"" + name + "\": no " + name + ".png or .svg in " + pictures.string() +
               " or its " + std::string(kGeneratedFolder) + "/";
    // An SVG is drawn small: whether it parses and draws does not depend on the size, and
    // full size costs tens of milliseconds a picture.
    SDL_Surface* surface = nullptr;
    if (file->extension() == ".svg") {
        if (SDL_RWops* in = SDL_RWFromFile(file->c_str(), "rb")) {
            // The reader is asked only about a file that opens as SVG: it loses memory
            // on one that does not.
            if (IMG_isSVG(in))
                surface = IMG_LoadSizedSVG_RW(in, kSvgCheckWidth, 0);
            else
                IMG_SetError("not an SVG file");
            // Neither the SVG test nor the SVG loader closes the stream, so it is closed here on
            // both paths.
            SDL_RWclose(in);
        }
    } else {
        surface = IMG_Load(file->c_str());
    }
    // SDL_image shares SDL's error text, so this message also covers an SVG file that did not open
    // and the "not an SVG file" set above.
    if (!surface) return "picture " + file->string() + " does not decode: " + IMG_GetError();
    const bool empty = surface->w <= 0 || surface->h <= 0;
    SDL_FreeSurface(surface);
    return empty ? "picture " + file->string() + " has no pixels" : std::string();
}

std::string clipProblem(const fs::path& sounds, const std::string& name) {
    const std::optional<fs::path> file = findClipFile(sounds, name);
    if (!file)
        return "clip \"" + name + "\": no " + name + ".ogg or .wav in " + sounds.string() +
               " or its " + std::string(kGeneratedFolder) + "/";
    // Despite its name this reads OGG files too. It converts the sound to the format of the open
    // device, so the mixer must be open before this is called.
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) return "clip " + file->string() + " does not decode: " + Mix_GetError();
    // alen is the length in bytes of the decoded sound; a file with a valid header and no samples
    // gives 0.
    const bool empty = chunk->alen == 0;
    Mix_FreeChunk(chunk);
    return empty ? "clip " + file->string() + " holds no sound" : std::string();
}

}  // namespace

NamedAssets assetsNamedByScenes(const fs::path& assetsDir) {
    NamedAssets named;
    const SceneCatalog catalog = SceneCatalog::read(assetsDir / "scenes");
    for (const std::string& scene : catalog.scenes) {
        const fs::path file = catalog.fileOf(scene);
        collect(parseJsonText(readDataFile(file), file.string()), named);
    }
    return named;
}

std::vector<std::string> unreadableAssets(const fs::path& assetsDir, const NamedAssets& named) {
    std::vector<std::string> problems;
    // IMG_Init returns the formats that are ready, hence the mask. A failure is noted and the
    // pictures are still tried, since SVG files do not need PNG support.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        problems.push_back(std::string("SDL_image cannot read PNG files: ") + IMG_GetError());
    for (const std::string& name : named.pictures)
        if (std::string p = pictureProblem(assetsDir / "pictures", name); !p.empty())
            problems.push_back(std::move(p));
    // Lives until the function returns, so each chunk is freed before the device closes.
    const MixerOpen mixer;
    // Without a mixer each clip would fail for the same reason, so one line stands for them all.
    if (!mixer.problem().empty()) {
        problems.push_back(mixer.problem());
        return problems;
    }
    for (const std::string& name : named.clips)
        if (std::string p = clipProblem(assetsDir / "sounds", name); !p.empty())
            problems.push_back(std::move(p));
    return problems;
}

std::vector<std::string> assetComplaints(const Log& log, std::size_t mark) {
    std::vector<std::string> lines;
    for (auto it = log.linesSince(mark); it != log.lines().end(); ++it) {
        const std::string& text = it->text;
        // "not found" is enough by itself. "cannot be" and "placeholder" are common words, so they
        // count only in a line that also speaks of a picture or clip.
        const bool aboutAsset =
            text.find("picture") != std::string::npos || text.find("clip") != std::string::npos;
        if (text.find("not found") != std::string::npos ||
            (aboutAsset && (text.find("cannot be") != std::string::npos ||
                            text.find("placeholder") != std::string::npos)))
            lines.push_back(text);
    }
    return lines;
}

}  // namespace vexa::test
