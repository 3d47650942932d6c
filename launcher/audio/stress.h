// Which accents of a text the voice is given. Our texts mark the stressed vowel of many words, but a grave or
// acute accent also sets that vowel open or closed, and often wrongly ("attenziòne"). espeak-ng knows most
// vowels better: an accent inside a word reaches it only where it moves the stress that espeak-ng would give
// the word anyway ("compiùter", "prèmila"). The words whose vowel espeak-ng says wrongly are in our table,
// vowels.txt, and are given with the accent of the vowel that they need ("lègge", "órdine"). A final accent
// is spelling, and always stays.
#pragma once

#include <span>

namespace zelto::launcher {

// Plains the inner accents that only confirm the stress, and gives the words of the table their vowel. Needs
// the synthesiser started.
void AccentsForTheVoice(std::span<wchar_t> text);

} // namespace zelto::launcher
