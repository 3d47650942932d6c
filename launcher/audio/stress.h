// Which stress accents of a text the voice is given. Our texts mark the stressed vowel of many words, but a
// grave or acute accent also sets that vowel open or closed, and often wrongly ("attenziòne"). espeak-ng
// knows the vowels better: an accent inside a word reaches it only where it moves the stress that espeak-ng
// would give the word anyway ("compiùter", "prèmila"). A final accent is spelling, and always stays.
#pragma once

#include <span>

namespace zelto::launcher {

// Plains the inner accents that only confirm the stress. Needs the synthesiser started.
void LeaveVowelsToTheVoice(std::span<wchar_t> text);

} // namespace zelto::launcher
