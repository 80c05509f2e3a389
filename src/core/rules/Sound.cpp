// Which sound file an effect or a voice plays, and how.
#include "rules/Game.h"

namespace tarvik {

namespace {

const char* const kEffectFiles[8] = {
    "Voices/skoloda.wav", "Voices/splayer.wav",  "Voices/splayer.wav", "Voices/sretreat.wav",
    "Voices/sfromkol.wav", "Voices/stake.wav", "Voices/sloos.wav",   "Voices/sfind.wav",
};

// Columns: adult male, adult female, child male, child female.
const char* const kBeru[4][3] = {
    {"Voices/m_beru1.wav", "Voices/m_beru2.wav", "Voices/m_beru3.wav"},
    {"Voices/w_beru1.wav", "Voices/w_beru2.wav", "Voices/w_beru3.wav"},
    {"Voices/b_beru1.wav", "Voices/b_beru2.wav", "Voices/b_beru3.wav"},
    // The girl has two recordings; the second is listed twice.
    {"Voices/g_beru1.wav", "Voices/g_beru2.wav", "Voices/g_beru2.wav"},
};
const char* const kOtboy1[4] = {"Voices/m_otboy1.wav", "Voices/w_otboy1.wav",
                                "Voices/b_otboy1.wav", "Voices/g_otboy1.wav"};
const char* const kVictory[4][2] = {
    {"Voices/m_victory1.wav", "Voices/m_victory2.wav"},
    {"Voices/w_victory1.wav", "Voices/w_victory2.wav"},
    {"Voices/b_victory1.wav", "Voices/b_victory2.wav"},
    {"Voices/g_victory1.wav", "Voices/g_victory2.wav"},
};
const char* const kZabiray[4][2] = {
    {"Voices/m_zabiray1.wav", "Voices/m_zabiray2.wav"},
    {"Voices/w_zabiray1.wav", "Voices/w_zabiray2.wav"},
    {"Voices/b_zabiray1.wav", "Voices/b_zabiray2.wav"},
    {"Voices/g_zabiray1.wav", "Voices/g_zabiray2.wav"},
};
const char* const kOtboy2[4] = {"Voices/m_otboy2.wav", "Voices/w_otboy2.wav",
                                "Voices/b_otboy2.wav", "Voices/g_otboy2.wav"};

}  // namespace

void Game::PlayEffect(Effect effect, Voice voice) {
  if ((S.Sound == EffectsOnly || S.Sound == EffectsAndVoice) && Code(effect) >= 0 &&
      Code(effect) <= 7)
    P.PlaySound(kEffectFiles[Code(effect)], effect == Effect::RetreatGoes);

  // The reseed and the twelve draws happen on every call, heard or not: the
  // game's own random choices continue from this sequence.
  const bool voiced =
      (S.Sound == VoiceOnly || S.Sound == EffectsAndVoice) && Code(voice) >= 0 && Code(voice) <= 4;
  if (!voiced) {
    Rng.SeedAndSkip(static_cast<uint32_t>(Time.NowSeconds()), 12);
    return;
  }
  Reseed();
  int32_t draws[12];
  Rng.NextMany(draws, 12);
  int beru[4], victory[4], zabiray[4];
  for (int i = 0; i < 4; ++i) {
    beru[i] = draws[i] % 3;
    victory[i] = draws[4 + i] % 2;
    zabiray[i] = draws[8 + i] % 2;
  }
  const int col = (S.VoiceOld ? 2 : 0) + (S.VoiceSex ? 1 : 0);
  const char* file = nullptr;
  switch (voice) {
    case Voice::ComputerTakes:
      file = kBeru[col][beru[col]];
      break;
    case Voice::RetreatComputerLed:
      file = kOtboy1[col];
      break;
    case Voice::Victory:
      file = kVictory[col][victory[col]];
      break;
    case Voice::PlayerTakes:
      file = kZabiray[col][zabiray[col]];
      break;
    case Voice::RetreatPlayerLed:
      file = kOtboy2[col];
      break;
    case Voice::None:
      break;
  }
  P.PlaySound(file, true);
}

}  // namespace tarvik
