package com.korvessa.app;

import java.util.ArrayList;
import java.util.List;

/**
 * The line protocol between the game server and the devices: one message a line, its name and
 * then its arguments, parted by tabs. A text argument has its backslashes, tabs and line breaks
 * escaped; numbers and booleans are written as Java writes them.
 */
final class Wire {
  private Wire() {}

  static String line(String name, Object... arguments) {
    StringBuilder line = new StringBuilder(name);
    for (Object argument : arguments) line.append('\t').append(escape(String.valueOf(argument)));
    return line.toString();
  }

  /** The name and the arguments of a line, unescaped. */
  static String[] fields(String line) {
    List<String> fields = new ArrayList<>();
    StringBuilder field = new StringBuilder();
    for (int i = 0; i < line.length(); i++) {
      char c = line.charAt(i);
      if (c == '\t') {
        fields.add(field.toString());
        field.setLength(0);
      } else if (c == '\\' && i + 1 < line.length()) {
        char next = line.charAt(++i);
        field.append(next == 't' ? '\t' : next == 'n' ? '\n' : next);
      } else {
        field.append(c);
      }
    }
    fields.add(field.toString());
    return fields.toArray(new String[0]);
  }

  private static String escape(String text) {
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n");
  }
}
