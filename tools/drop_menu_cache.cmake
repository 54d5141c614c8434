# Deletes the game folder's menu cache when a menu list or record of the
# source data is newer than it, so that the next start rebuilds it.
# Arguments: SRC (the source data/menu folder), DST (the game's data/menu folder).
set(cache "${DST}/sbornik")
if(NOT EXISTS "${cache}")
  return()
endif()
file(GLOB records "${SRC}/frm_sbr1.txt" "${SRC}/mk_sbr1.txt" "${SRC}/frm/*" "${SRC}/kno/*")
foreach(r ${records})
  if("${r}" IS_NEWER_THAN "${cache}")
    file(REMOVE "${cache}")
    message(STATUS "menu cache dropped: ${r} is newer")
    return()
  endif()
endforeach()
