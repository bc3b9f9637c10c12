# The tests of what ships with vornix: its settings description and manual page against the
# program, its install rules, and the program run by the real xscreensaver daemon.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VORNIX_LINUX_SOURCE ${PROJECT_SOURCE_DIR}/linux)
add_test(NAME linux_settings_description
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_settings_description.py
    ${VORNIX_LINUX_SOURCE}/vornix.xml $<TARGET_FILE:vornix>)
add_test(NAME linux_manual_page
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_manual_page.py
    ${VORNIX_LINUX_SOURCE}/vornix.6 $<TARGET_FILE:vornix>)
add_test(NAME linux_install
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_install.py ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_test(NAME linux_daemon
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_daemon.py $<TARGET_FILE:vornix>)
