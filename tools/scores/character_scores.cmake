# Writes OUTPUT/<n>.txt for each LEVELS/<n>.json: the nine characters' scores, separated by commas.

# Where the nine places lie, in hundredths of the way from one star to three. Any win beats the last, and three stars
# are not quite enough for the first.
set(places -15 5 18 32 46 60 76 94 120)
# Each of these steps through all nine places, so who comes where changes from level to level.
set(strides 1 2 4 5 7 8)

file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
file(GLOB files ${LEVELS}/*.json)
foreach(file ${files})
  cmake_path(GET file STEM level)
  if(NOT level MATCHES "^[0-9]+$")
    continue()  # a test group's variant shares the level's scores
  endif()

  file(READ ${file} text)
  foreach(star first third)
    if(NOT text MATCHES "\"${star}Star\" *: *\"?([0-9]+)")
      message(FATAL_ERROR "${file}: ${star}Star is missing")
    endif()
    set(${star} ${CMAKE_MATCH_1})
  endforeach()

  math(EXPR pick "${level} % 6")
  list(GET strides ${pick} stride)
  set(scores)
  foreach(character RANGE 8)
    math(EXPR pick "(${level} * 4 + ${level} / 9 + ${character} * ${stride}) % 9")
    list(GET places ${pick} place)
    math(EXPR place "${place} + (${level} * 7 + ${character} * 5) % 9 - 4")
    if(place LESS 0)
      math(EXPR score "${first} * (100 + ${place}) / 1000 * 10")
    else()
      math(EXPR score "(${first} + (${third} - ${first}) * ${place} / 100) / 10 * 10")
    endif()
    list(APPEND scores ${score})
  endforeach()
  list(JOIN scores "," line)
  file(WRITE ${OUTPUT}/${level}.txt "${line}\n")
endforeach()
