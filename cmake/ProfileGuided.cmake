# Profile-guided optimisation of the optimised tree's simulation and painter files (GCC).
# The files are compiled a second time instrumented (game_profile_gen), a training program
# (bench/profile_training.cpp) linked with them runs the benchmarks' scenes on one thread for a
# fixed count of frames and ticks, and the files are compiled a third time with its profile
# (game_profiled). The programs linking pw_link_optimised take those objects ahead of the plain
# ones in libgame.a, which every other program links as before.
#
# A missing profile (the training failed: a warning) builds the files optimised as without
# one; a profile that no longer matches a function is a warning and that function is built
# without it. The profiled objects read a header naming the profile's digest (-imacros: it
# declares nothing, which would move the functions' checksums off the profile's), so they are
# built again when the profile changes. ccache compiles them itself: it does not take
# -fprofile-partial-training, and it does not find GCC's profile files named after the object's
# path, so it could not tell one profile from another.
macro(pw_profile_paths)
  set(PW_PROFILE_GEN_DIR ${CMAKE_BINARY_DIR}/profile/counts)
  set(PW_PROFILE_USE_DIR ${CMAKE_BINARY_DIR}/profile/use)
  set(PW_PROFILE_DIGEST ${CMAKE_BINARY_DIR}/profile/profile_digest.h)
endmacro()

function(pw_profile_guided link_target)
  pw_profile_paths()
  set(sources ${ARGN})
  # A function of the file's own (static, in an unnamed namespace) finds its counts by a name
  # made from the compile's base name, by default the object's path, which differs between the
  # instrumented and the profiled objects: each file gets one base name of its own for all of
  # its compiles.
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -dumpbase profile/${name})
  endforeach()
  add_library(game_profile_gen STATIC EXCLUDE_FROM_ALL ${sources})
  set_target_properties(game_profile_gen PROPERTIES PW_LTO_ONLY ON)
  target_link_libraries(game_profile_gen PUBLIC game)
  # One thread trains: plain counter updates, no atomics.
  target_compile_options(game_profile_gen PRIVATE -fprofile-generate=${PW_PROFILE_GEN_DIR} -fprofile-update=single)

  add_library(game_profiled STATIC ${sources})
  set_target_properties(game_profiled PROPERTIES PW_LTO_ONLY ON)
  target_link_libraries(game_profiled PUBLIC game)
  # Code the training never ran keeps its ordinary optimisation instead of being built for
  # size. The profile's copy sizes made its copies of a few dozen bytes inline string moves,
  # slower than the library's copy (the far view's cached bands): copies not done in place
  # call it.
  target_compile_options(game_profiled PRIVATE -fprofile-use=${PW_PROFILE_USE_DIR} -fprofile-partial-training
    -Wno-missing-profile -Wno-error=coverage-mismatch -mmemcpy-strategy=libcall:-1:noalign
    "SHELL:-imacros ${PW_PROFILE_DIGEST}")
  add_dependencies(game_profiled pw_profile)

  # The profiled objects come first, whole, so that none of the plain ones is linked in their
  # place.
  target_link_options(${link_target} INTERFACE
    "SHELL:-Wl,--whole-archive $<TARGET_FILE:game_profiled> -Wl,--no-whole-archive")
  target_link_libraries(${link_target} INTERFACE game_profiled)
endfunction()

# The training program's run, after the instrumented program is linked: its counts, copied
# for the profiled objects, and their digest.
function(pw_profile_training trainer)
  pw_profile_paths()
  add_custom_command(
    OUTPUT ${PW_PROFILE_DIGEST}
    COMMAND ${CMAKE_COMMAND} -DTRAINER=$<TARGET_FILE:${trainer}> -DGEN_DIR=${PW_PROFILE_GEN_DIR}
            -DUSE_DIR=${PW_PROFILE_USE_DIR} -DDIGEST=${PW_PROFILE_DIGEST}
            -P ${CMAKE_SOURCE_DIR}/cmake/ProfileTraining.cmake
    DEPENDS ${trainer} ${CMAKE_SOURCE_DIR}/cmake/ProfileTraining.cmake
    COMMENT "Training the profile-guided optimisation"
    VERBATIM)
  add_custom_target(pw_profile DEPENDS ${PW_PROFILE_DIGEST})
endfunction()
