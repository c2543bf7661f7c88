/*
 * Both directions go through single code points. readUtf8 takes one from the bytes and moves the
 * index, and utf8ToUtf16 stores it as one unit or a surrogate pair; utf16ToUtf8 joins pairs again
 * and has writeUtf8 encode the result. The two JNI functions wrap these with string calls that
 * take UTF-16 units and an explicit length, so a zero character inside the text does not cut it
 * short.
 */
#include "host/jni/java_text.h"

namespace jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Reads one code point at text[i], advancing i; malformed input gives U+FFFD.
char32_t readUtf8(const std::string& text, std::size_t& i) {
  // The caller must make sure i is inside the text; at least this byte is consumed, so the
  // caller's loop moves on even over bad input.
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes. The overlong pair C0 80 decodes to 0,
  // which is below 0x80, and so becomes U+FFFD.
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed and is read next as a lead: E2 41 gives
    // U+FFFD and then "A".
    if (i >= text.size() || !continuation(static_cast<unsigned char>(text[i]))) return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return cp < least || cp > 0x10FFFF || surrogate ? kReplacement : cp;
}

void writeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool highSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool lowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = readUtf8(text, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
      // 0x200, give DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (highSurrogate(u) && i + 1 < text.size() && lowSurrogate(text[i + 1])) {
      writeUtf8(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), out);
      ++i;
    } else if (highSurrogate(u) || lowSurrogate(u)) {
      writeUtf8(kReplacement, out);
    } else {
      writeUtf8(u, out);
    }
  }
  return out;
}

jstring newJavaString(JNIEnv* env, const std::string& text) {
  const std::u16string units = utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                        static_cast<jsize>(units.size()));
}

std::string gameText(JNIEnv* env, jstring string) {
  if (!string) return {};
  std::u16string units(static_cast<std::size_t>(env->GetStringLength(string)), u'\0');
  env->GetStringRegion(string, 0, static_cast<jsize>(units.size()),
                       reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

}  // namespace jni
