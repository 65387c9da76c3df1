# Fails when a layer's sources or headers include from a folder of a layer
# that is not below it (or from a sibling it does not link).
#
#   cmake -DSOURCE_DIR=<repository> -DLAYER_CONFIG=<layers/NAME.cmake>
#         -DSTAMP=<file touched on success> -P CheckLayerIncludes.cmake
#
# LAYER_CONFIG sets layer_name, layer_dirs (the layer's own folders),
# layer_allowed (the folders it may include from) and layer_map (every
# layer's folders as "folder=layer").

cmake_minimum_required(VERSION 3.20)
include(${LAYER_CONFIG})

# The layer that owns an included path: the longest folder of layer_map that
# the path lies in; empty when none does (system or test headers).
function(owner_of path out_dir out_layer)
  set(best_dir "")
  set(best_layer "")
  set(best_length 0)
  foreach(entry ${layer_map})
    string(FIND "${entry}" "=" eq)
    string(SUBSTRING "${entry}" 0 ${eq} dir)
    math(EXPR after "${eq} + 1")
    string(SUBSTRING "${entry}" ${after} -1 layer)
    string(LENGTH "${dir}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${dir}/" AND length GREATER best_length)
      set(best_dir "${dir}")
      set(best_layer "${layer}")
      set(best_length ${length})
    endif()
  endforeach()
  set(${out_dir} "${best_dir}" PARENT_SCOPE)
  set(${out_layer} "${best_layer}" PARENT_SCOPE)
endfunction()

set(files)
foreach(dir ${layer_dirs})
  file(GLOB found ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.inl)
  list(APPEND files ${found})
endforeach()
list(SORT files)

set(errors "")
foreach(file ${files})
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
  file(READ ${file} content)
  # Walk the include directives in order, keeping count of the lines passed.
  set(rest "\n${content}")
  set(line 0)
  while(TRUE)
    string(REGEX MATCH "\n[ \t]*#[ \t]*include[ \t]*\"([^\"\n]*)\"" directive "${rest}")
    if(NOT directive)
      break()
    endif()
    set(included "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${directive}" at)
    string(SUBSTRING "${rest}" 0 ${at} passed)
    string(REGEX MATCHALL "\n" newlines "${passed}")
    list(LENGTH newlines count)
    math(EXPR line "${line} + ${count} + 1")
    string(LENGTH "${directive}" length)
    math(EXPR next "${at} + ${length}")
    string(SUBSTRING "${rest}" ${next} -1 rest)

    if(included MATCHES "^\\.\\./|/\\.\\./")
      string(APPEND errors "${shown}:${line}: includes \"${included}\": include from the "
             "repository root, not relative to the file\n")
      continue()
    endif()
    owner_of("${included}" dir layer)
    if(dir AND NOT dir IN_LIST layer_allowed)
      string(APPEND errors "${shown}:${line}: includes \"${included}\" of layer ${layer} "
             "(${dir}/), which is not below layer ${layer_name}\n")
    endif()
  endwhile()
endforeach()

if(errors)
  string(REPLACE ";" " " allowed "${layer_allowed}")
  message(FATAL_ERROR "Layer ${layer_name} may include only from ${allowed}:\n${errors}")
endif()
file(TOUCH ${STAMP})
