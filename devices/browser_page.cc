#include "devices/browser_page.h"

#include <emscripten.h>

#include <array>

// The page's side of each call lives in its script; these only move bytes
// across. `waiting` is 1 for a line, 2 for one key.
EM_JS(void, page_show, (const char* bytes, int length, int waiting), {
  Module.synthdivHost.show(HEAPU8.slice(bytes, bytes + length), waiting === 1 ? 'line' : 'key');
});

EM_JS(void, page_end, (const char* bytes, int length), {
  Module.synthdivHost.end(HEAPU8.slice(bytes, bytes + length));
});

// Suspends the program (through Asyncify) until input or the timeout; a
// negative timeout waits for ever. Returns the number of bytes copied into
// `buffer`, or -1 when the time ran out.
EM_ASYNC_JS(int, page_next_input, (char* buffer, int capacity, int timeout_ms), {
  const bytes = await Module.synthdivHost.nextInput(capacity, timeout_ms);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});

EM_JS(int, page_input_waiting, (), { return Module.synthdivHost.inputWaiting() ? 1 : 0; });

// A message to itself is a new task as soon as the browser has drawn and
// handled what is due; a zero timeout, once nested, would be held back by
// the browser's least delay for nested timers.
EM_ASYNC_JS(void, page_let_browser_run, (), {
  await new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(null);
  });
});

namespace synthdiv::devices {

void BrowserPage::show(std::string_view frame_bytes, Wait wait) {
  page_show(frame_bytes.data(), static_cast<int>(frame_bytes.size()), wait == Wait::kLine ? 1 : 2);
}

std::optional<std::string> BrowserPage::next_input(std::optional<std::chrono::milliseconds> timeout) {
  std::array<char, 256> buffer;
  const int timeout_ms = timeout ? static_cast<int>(timeout->count()) : -1;
  const int length = page_next_input(buffer.data(), static_cast<int>(buffer.size()), timeout_ms);
  if (length < 0) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

bool BrowserPage::input_waiting() { return page_input_waiting() != 0; }

void BrowserPage::let_browser_run() { page_let_browser_run(); }

void BrowserPage::end(std::string_view last_frame_bytes) {
  page_end(last_frame_bytes.data(), static_cast<int>(last_frame_bytes.size()));
}

}  // namespace synthdiv::devices
