#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Calls into the page's JavaScript (web/vexa-page.js, `host`); the only place where the
// web build reaches out of WebAssembly.
namespace vexa::web::page {

// The frame to draw, at `floats`: the screen's rectangle, `count` commands of kDrawStride
// floats each, then the ids of the `upcoming` pictures the next frames may show.
void paint(const float* floats, int count, int upcoming);
void definePicture(int id, const std::string& name, const std::string& url);  // url empty: none
void defineText(int id, const std::string& text);

void audioPlay(int voice, const std::string& url, bool loop, float volume);
void audioStop(int voice);
void audioVolume(int voice, float volume);
void audioOneShot(const std::string& url, float volume);

void openAddress(const std::string& address);
void share(const std::string& subject, const std::string& text);
// The canvas as it was last drawn, 3 bytes a pixel, scaled to width x height.
bool capture(std::uint8_t* rgb, int width, int height);

std::optional<std::string> storageRead(const std::string& name);
// Nothing once kept, else why not.
std::optional<std::string> storageWrite(const std::string& name, const std::string& text);
// Why the page may keep nothing in the browser's storage; nothing when it may.
std::optional<std::string> storageRefusal();
// Copies an item to another name inside the page, as it is: nothing once copied, else why.
std::optional<std::string> storageCopy(const std::string& from, const std::string& to);

}  // namespace vexa::web::page
