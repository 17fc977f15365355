# cmake -DSOURCE_DIR=... -P check_includes.cmake
# Fails when code outside the one folder that wraps a library includes that library's headers:
# the libraries are linked privately, but their headers sit in the system include path, so the
# rule is checked here.
set(rules
  "box2d/|src/platform/physics/"
  "nlohmann/|src/platform/store/|src/app/"
  "SDL|src/platform/"
  "tweeny|src/platform/tween/"
  "curl/|src/platform/net/")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT sources)
set(bad "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts header)
  foreach(file ${sources})
    set(allowed FALSE)
    foreach(folder ${parts})
      string(FIND "${file}" "${folder}" at)
      if(at EQUAL 0)
        set(allowed TRUE)
      endif()
    endforeach()
    if(allowed)
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} hits REGEX "^[ \t]*#[ \t]*include[ \t]*<${header}")
    if(hits)
      list(APPEND bad "${file}: ${hits}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "library headers included outside their wrapping folder:\n  ${text}")
endif()
