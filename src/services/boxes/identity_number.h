#pragma once

#include <string_view>

#include "services/storage/local_date.h"

enum class IdentityVerdict { Blank, BadLength, BadCharacter, BadBirthDate, Minor, Adult };

// Judges the holder's age by the birth date in an identity number. No check digit is tested.
IdentityVerdict judge_identity_number(std::string_view number, LocalTime today);
