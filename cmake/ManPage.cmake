# Writes the man page of the command line (section 6) from the program's /? help text.
#   cmake -DIN=command-line-help.txt -DOUT=tavrune.6 -P ManPage.cmake
# The help text is the program's own (the command-line tests hold it equal to what `tavrune /?`
# prints), so the page says what the program says, words and spelling included. Its layout:
#   " /NAME: what it does"   an option; "    text" (four blanks) a line more about the option above;
#   " Typical Command-Line: " then "     /..." (five blanks) the examples.
cmake_policy(VERSION 3.25)
file(STRINGS "${IN}" lines)
list(GET lines 0 title)
string(STRIP "${title}" title)
string(REGEX REPLACE " Command-Line Parameters$" "" product "${title}")

# roff takes a backslash as an escape and a line that starts with a dot or a quote as a request.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(options "")
set(examples "")
set(in_examples FALSE)
list(REMOVE_AT lines 0)
foreach(line IN LISTS lines)
  string(STRIP "${line}" text)
  if(text STREQUAL "")
    continue()
  endif()
  roff_text("${text}" text)
  if(text MATCHES "^Typical Command-Line:")
    set(in_examples TRUE)
  elseif(in_examples)
    string(APPEND examples "tavrune ${text}\n")
  elseif(line MATCHES "^ /")
    if(text MATCHES "^([^:]*): (.*)$")
      string(APPEND options ".TP\n.B ${CMAKE_MATCH_1}\n${CMAKE_MATCH_2}\n")
    else()
      string(APPEND options ".TP\n.B ${text}\n")
    endif()
  else()
    string(APPEND options ".br\n${text}\n")
  endif()
endforeach()

file(WRITE "${OUT}" ".TH TAVRUNE 6 \"\" \"${product}\" \"Games\"
.SH NAME
tavrune \\- generate, solve and print sudoku boards
.SH SYNOPSIS
.B tavrune
.br
.B tavrune
.I /OPTION
[\\fIvalue\\fR] ...
.SH DESCRIPTION
Without options,
.B tavrune
opens its window, in which boards of 9x9 and 16x16 cells are entered, generated, solved, rated,
printed and exchanged.
With the options below it writes generated boards to a file instead, without a window; without a
display the command line still works, and its messages then go to the terminal.
Options are written with a slash and in upper or lower case; a value follows its option.
.SH OPTIONS
${options}.SH EXAMPLES
.nf
${examples}.fi
.SH EXIT STATUS
.TP
.B 0
Every board was written.
.TP
.B 1
Invalid parameters, or a file that could not be written.
.TP
.B 2
Stopped by a click.
.TP
.B 128 + the signal
Stopped by Ctrl+C or SIGTERM; the file then holds the boards written so far.
.SH FILES
.TP
.I $XDG_CONFIG_HOME/Harlox/Tavrune.conf
The settings (default \\fI~/.config/Harlox/Tavrune.conf\\fR).
.TP
.I $TAVRUNE_HOME
The program's own files (board data file, technique hierarchies, solve log, batch statistics);
when it is not set, \\fI$XDG_DATA_HOME/Tavrune\\fR (default \\fI~/.local/share/Tavrune\\fR).
")
