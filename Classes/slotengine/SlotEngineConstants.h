#pragma once

// The grid and symbol settings of the machine being played. Each keeps its start value until a machine sets its own.
namespace quorvel::SlotEngineConstants {

// As a symbol setting: the machine has no such symbol. No cell can equal it.
inline constexpr int kNoSymbol = -654;
// As the line being shown: none is.
inline constexpr int kNoLine = -651;

// The room in the engine's tables.
inline constexpr int kMaxCols = 5;
inline constexpr int kMaxRows = 4;
inline constexpr int kMaxCells = kMaxCols * kMaxRows;
inline constexpr int kMaxLines = 30;
inline constexpr int kMaxSymbols = 32;
inline constexpr int kMaxStripLength = 512;

inline int numCols = 5;
inline int numRows = 4;

inline int symWild = 9;
inline int symFreeSpin = 10;
inline int symBonus = 11;
inline int symJackpot = 0;

inline int minSymbolsForFreespin = 3;
inline int numSymbolsForBonus = 3;
inline int bonusPayoutFactor = 4;

// The colours of win lines and of the anticipation box, and the width of that box's outline.
inline float componentEmphasis = 0.8f;
inline int componentVariance = 100;
inline float lineWidth = 6.0f;

// In frames.
inline int winAnimDuration = 120;
inline int lineAnimDuration = 60;

}  // namespace quorvel::SlotEngineConstants
