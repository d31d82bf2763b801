/*
 * Carries calls from C++ to the page's host object and brings its answers back. The EM_JS
 * functions hold the JavaScript, and the functions in the namespace below wrap them in C++ types.
 * Strings cross as pointers to zero-terminated UTF-8, which the JavaScript side decodes before the
 * call returns. Texts coming back are allocated in the module's heap by JavaScript and pass
 * through taken(), which copies and frees them.
 */
#include "page.hpp"

#include <emscripten.h>

#include <cstdlib>

// Each body runs in the module's scope; `Module.vexaHost` is the page's host object. The
// bodies are JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_JS(void, vexa_js_paint, (const float* floats, int count, int upcoming),
      { Module.vexaHost.paint(HEAPF32, floats >> 2, count, upcoming); });
// UTF8ToString makes a JavaScript string of its own, so the host may keep it after the C++ text is
// gone.
EM_JS(void, vexa_js_define_picture, (int id, const char* name, const char* url),
      { Module.vexaHost.definePicture(id, UTF8ToString(name), UTF8ToString(url)); });
EM_JS(void, vexa_js_define_text, (int id, const char* text),
      { Module.vexaHost.defineText(id, UTF8ToString(text)); });
// The flag crosses as an int, and the comparison turns it into a real boolean for the host.
EM_JS(void, vexa_js_audio_play, (int voice, const char* url, int loop, float volume),
      { Module.vexaHost.audioPlay(voice, UTF8ToString(url), loop != 0, volume); });
EM_JS(void, vexa_js_audio_stop, (int voice), { Module.vexaHost.audioStop(voice); });
EM_JS(void, vexa_js_audio_volume, (int voice, float volume),
      { Module.vexaHost.audioVolume(voice, volume); });
EM_JS(void, vexa_js_audio_one_shot, (const char* url, float volume),
      { Module.vexaHost.audioOneShot(UTF8ToString(url), volume); });
EM_JS(void, vexa_js_open_address, (const char* address),
      { Module.vexaHost.openAddress(UTF8ToString(address)); });
EM_JS(void, vexa_js_share, (const char* subject, const char* text),
      { Module.vexaHost.share(UTF8ToString(subject), UTF8ToString(text)); });
// The pixels are bytes, so the pointer itself is the index into HEAPU8; paint has to divide its
// float pointer by 4 for HEAPF32.
EM_JS(int, vexa_js_capture, (std::uint8_t * rgb, int width, int height),
      { return Module.vexaHost.capture(HEAPU8, rgb, width, height) ? 1 : 0; });
// A text the caller frees, or 0.
EM_JS(char*, vexa_js_storage_read, (const char* name), {
    const text = Module.vexaHost.storageRead(UTF8ToString(name));
    if (text == null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// Gives back the host's problem as a text the caller frees, or 0 when there is none.
// lengthBytesUTF8 leaves out the closing zero, hence the 1 added to the size. The loose comparison
// with null matches undefined too.
EM_JS(char*, vexa_js_storage_write, (const char* name, const char* text), {
    const problem = Module.vexaHost.storageWrite(UTF8ToString(name), UTF8ToString(text));
    if (problem == null) return 0;
    const size = lengthBytesUTF8(problem) + 1;
    const at = _malloc(size);
    stringToUTF8(problem, at, size);
    return at;
});
EM_JS(char*, vexa_js_storage_refusal, (), {
    const problem = Module.vexaHost.storageRefusal();
    if (problem == null) return 0;
    const size = lengthBytesUTF8(problem) + 1;
    const at = _malloc(size);
    stringToUTF8(problem, at, size);
    return at;
});
EM_JS(char*, vexa_js_storage_copy, (const char* from, const char* to), {
    const problem = Module.vexaHost.storageCopy(UTF8ToString(from), UTF8ToString(to));
    if (problem == null) return 0;
    const size = lengthBytesUTF8(problem) + 1;
    const at = _malloc(size);
    stringToUTF8(problem, at, size);
    return at;
});
// clang-format on

namespace vexa::web::page {

namespace {
// Takes ownership of a text made with _malloc, which is why std::free releases it. Null becomes
// nullopt, while an empty text stays an empty string, so the two can be told apart.
std::optional<std::string> taken(char* text) {
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}
}  // namespace

// The host gets an offset into the module's memory and not a copy, so the floats must stay in
// place for the length of the call.
void paint(const float* floats, int count, int upcoming) {
    vexa_js_paint(floats, count, upcoming);
}
void definePicture(int id, const std::string& name, const std::string& url) {
    vexa_js_define_picture(id, name.c_str(), url.c_str());
}
// The text ends at its first zero byte, since only a pointer is passed and no length.
void defineText(int id, const std::string& text) {
    vexa_js_define_text(id, text.c_str());
}
void audioPlay(int voice, const std::string& url, bool loop, float volume) {
    vexa_js_audio_play(voice, url.c_str(), loop ? 1 : 0, volume);
}
void audioStop(int voice) {
    vexa_js_audio_stop(voice);
}
void audioVolume(int voice, float volume) {
    vexa_js_audio_volume(voice, volume);
}
void audioOneShot(const std::string& url, float volume) {
    vexa_js_audio_one_shot(url.c_str(), volume);
}
void openAddress(const std::string& address) {
    vexa_js_open_address(address.c_str());
}
void share(const std::string& subject, const std::string& text) {
    vexa_js_share(subject.c_str(), text.c_str());
}
bool capture(std::uint8_t* rgb, int width, int height) {
    return vexa_js_capture(rgb, width, height) != 0;
}
// An item stored as an empty text comes back as an empty string; nullopt means that the host had
// none to give.
std::optional<std::string> storageRead(const std::string& name) {
    return taken(vexa_js_storage_read(name.c_str()));
}
// A value here is bad news: it holds the reason for the failure, so testing the result as if true
// meant success would be backwards.
std::optional<std::string> storageWrite(const std::string& name, const std::string& text) {
    return taken(vexa_js_storage_write(name.c_str(), text.c_str()));
}
std::optional<std::string> storageRefusal() {
    return taken(vexa_js_storage_refusal());
}
std::optional<std::string> storageCopy(const std::string& from, const std::string& to) {
    return taken(vexa_js_storage_copy(from.c_str(), to.c_str()));
}

}  // namespace vexa::web::page
