# The libraries built as unity builds (HUELOOM_UNITY_BUILD). The test
# programs are not: their files share helper names in anonymous namespaces,
# so they get precompiled headers instead (tests/CMakeLists.txt).
set(HUELOOM_UNITY_TARGETS hueloom_core hueloom_analysis hueloom_imageio_bmp_only hueloom_cli_commands)
if(HUELOOM_WITH_QT)
  list(APPEND HUELOOM_UNITY_TARGETS hueloom_imageio hueloom_ui)
endif()
foreach(target IN LISTS HUELOOM_UNITY_TARGETS)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
endforeach()
# help_format.cpp and command_line.cpp each define an IsFlag of their own
# in an anonymous namespace.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/cli/help_format.cpp DIRECTORY src PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
