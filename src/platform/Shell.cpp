/*
 * Turns requests to open an address, write a mail or share a text into calls to three actions set
 * from outside. Opening and mailing go through OpenOrCopy, which falls back on Copy; sharing goes
 * straight to Copy.
 */
#include "platform/Shell.h"

#include <fmt/core.h>

#include "platform/Url.h"

namespace varnock::platform {
namespace {

// A mailto address spells a line break as CR LF (RFC 6068).
std::string WithMailLineBreaks(const std::string& text) {
  std::string result;
  for (const char c : text) {
    // A break already spelled CR LF gets no second CR.
    if (c == '\n' && !result.ends_with('\r')) result += '\r';
    result += c;
  }
  return result;
}

}  // namespace

void Shell::OpenUrl(const std::string& address) {
  // Keeping '%' leaves escapes already in the address intact: "a%20b" does not become "a%2520b".
  if (IsWebAddress(address)) OpenOrCopy(PercentEncode(address, ":/?#[]@!$&'()*+,;=%"), address);
}

void Shell::ComposeEmail(const Email& email) {
  OpenOrCopy(
      fmt::format("mailto:{}?subject={}&body={}", PercentEncode(email.to, "@"),
                  PercentEncode(email.subject), PercentEncode(WithMailLineBreaks(email.body))),
      email.to);
}

void Shell::Share(const std::string& /*subject*/, const std::string& text) {
  Copy(text, "Copied to the clipboard. Paste it to your friends!");
}

void Shell::OpenOrCopy(const std::string& url, const std::string& textToCopy) {
  // The copy is only for an openUrl that ran and returned false; with none set, nothing happens.
  if (openUrl && !openUrl(url)) {
    Copy(textToCopy, "No program could open the address, so it was copied to the clipboard.");
  }
}

void Shell::Copy(const std::string& text, const std::string& notice) {
  if (copyToClipboard) copyToClipboard(text);
  if (showNotice) showNotice(notice);
}

}  // namespace varnock::platform
