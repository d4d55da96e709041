find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(kelvarion_warnings INTERFACE)
# Table rows name only the fields that differ from the defaults.
target_compile_options(kelvarion_warnings INTERFACE -Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 reports overlapping copies inside std::string that are not there.
    target_compile_options(kelvarion_warnings INTERFACE -Wno-restrict)
endif()

# Star limits, grades and damage must come out the same on every machine: no fused multiply-add, and 32-bit
# arithmetic that wraps.
add_compile_options(-ffp-contract=off -fwrapv -fno-semantic-interposition)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_FUZZ "${CMAKE_CXX_FLAGS_SANITIZE} -fsanitize=fuzzer-no-link")
