package org.pinecamp.host;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the example host keeps: every call the game made, with its arguments, and the
 * answers its queries give. A driver (a test, the scenario runner) reads the calls and
 * sets the answers.
 */
public final class HostRecord {
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> answers = new HashMap<>();

  private HostRecord() {}

  /**
   * Records a call: the method, then each argument as "i:N" or "s:TEXT", tab-separated;
   * a backslash, tab or line break inside a text is written \\, \t or \n.
   */
  static synchronized void add(String method, Object... args) {
    StringBuilder line = new StringBuilder(method);
    for (Object arg : args) {
      line.append('\t');
      if (arg instanceof Integer) {
        line.append("i:").append(arg);
      } else {
        String text = String.valueOf(arg);
        line.append("s:")
            .append(text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n"));
      }
    }
    calls.add(line.toString());
  }

  /** Hands over the calls recorded since the last take, oldest first. */
  public static synchronized String[] take() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  /** From now on a query of `method` answers `text`; a null text answers null. */
  public static synchronized void setAnswer(String method, String text) {
    answers.put(method, text);
  }

  /** Forgets every answer that was set. */
  public static synchronized void clearAnswers() {
    answers.clear();
  }

  /** The answer set for `method`, else `otherwise`. */
  static synchronized String answer(String method, String otherwise) {
    return answers.containsKey(method) ? answers.get(method) : otherwise;
  }
}
