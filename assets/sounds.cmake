# The sound effects (synthesised by gen_effects) and the computer's voices
# (spoken by espeak-ng through voices.sh), built into the run folder's Voices.
add_executable(gen_effects ${PROJECT_SOURCE_DIR}/tools/sounds/gen_effects.cpp)
set_target_properties(gen_effects PROPERTIES AUTOMOC OFF)

set(SOUND_DIR ${RUN_DIR}/Voices)
set(EFFECT_FILES skoloda splayer sretreat sfromkol stake sloos sfind)
list(TRANSFORM EFFECT_FILES PREPEND ${SOUND_DIR}/)
list(TRANSFORM EFFECT_FILES APPEND .wav)
add_custom_command(
  OUTPUT ${EFFECT_FILES}
  COMMAND gen_effects ${SOUND_DIR}
  DEPENDS gen_effects
  COMMENT "Synthesising the sound effects"
  VERBATIM)

set(VOICE_FILES)
foreach(voice m w b g)
  foreach(name beru1 beru2 beru3 otboy1 otboy2 victory1 victory2 zabiray1 zabiray2)
    if(NOT (voice STREQUAL "g" AND name STREQUAL "beru3"))
      list(APPEND VOICE_FILES ${SOUND_DIR}/${voice}_${name}.wav)
    endif()
  endforeach()
endforeach()
# Without espeak-ng the script only says so; the missing files then stay
# outputs to make, so the voices appear at the first build that has it.
add_custom_command(
  OUTPUT ${VOICE_FILES}
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/sounds/voices.sh ${SOUND_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/sounds/voices.sh
  COMMENT "Speaking the voices"
  VERBATIM)

add_custom_target(sound_files DEPENDS ${EFFECT_FILES} ${VOICE_FILES})
add_dependencies(run_assets sound_files)

# The sound tests run the generator into their own folder.
if(TARGET gui_tests)
  add_dependencies(gui_tests gen_effects)
  target_compile_definitions(gui_tests PRIVATE TARVIK_GEN_EFFECTS="$<TARGET_FILE:gen_effects>")
endif()

# Whatever was made (the voices need espeak-ng) goes with the program.
install(DIRECTORY ${SOUND_DIR} DESTINATION ${TARVIK_DATA_DESTINATION} FILES_MATCHING PATTERN "*.wav")
