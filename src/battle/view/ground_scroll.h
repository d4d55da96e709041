#pragma once

// The strips of ground and sky tiles, which slide under the army. Offsets are the x of both strips.

bool is_ground_at(int offset);
void place_ground(int offset);
// False, with a log line, when the act has no strips.
bool scroll_ground(int from_offset, int to_offset);
