#pragma once

// The built-in English wording of a TextId. Never null: an unused or out-of-range index gives "".
const char* english_text(int index);
