# One static library per module folder, from an explicit list of its files.
#   orderdesk_module_library(orderdesk_shell
#     LINKS orderdesk_confirm
#     SOURCES a.cpp b.cpp)
# A folder with no sources yet is an interface library, so that what links it
# needs no change when its first file arrives.
function(orderdesk_module_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;SOURCES")
  set(_compiled ${arg_SOURCES})
  list(FILTER _compiled INCLUDE REGEX "\\.cpp$")
  if(_compiled)
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC orderdesk::sdk ${arg_LINKS})
    orderdesk_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE orderdesk::sdk ${arg_LINKS})
  endif()
endfunction()
