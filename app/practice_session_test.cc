/*
 * Plays practice drills from typed answers and compares the exact text a learner would see, scores
 * included. `problem` turns two texts into a practice problem, and `transcript` carries a session
 * from its first question through each answer to its finish or an early end of input. A session
 * keeps its place and its score between calls, so the order of the answers matters and each
 * scenario builds sessions of its own. The expected scores follow from counting boxes: a box
 * scores only if its first answer is right.
 */
#include "app/practice_session.h"

#include <gtest/gtest.h>

#include "division/worked_steps.h"

namespace synthdiv::app {
namespace {

// Both texts are read by the same functions that read written problems, so a divisor may be given
// here as a bare root: "2" stands for (x - 2), and "1/3" is read as a fraction.
division::PracticeProblem problem(std::string_view polynomial, std::string_view divisor) {
  return division::practice_problem(division::read_polynomial(polynomial), division::read_divisor(divisor, 1));
}

// What a terminal shows: the drill's text with each answer typed after
// it, "> " before it. It checks that the drill wants a line exactly while
// answers remain, unless `end_of_input` ends them early.
std::string transcript(PracticeSession& session, const std::vector<std::string>& lines, bool end_of_input = false) {
  // The first question comes from start(), not from feed(), so its reply has to be taken before
  // any answer goes in.
  PracticeSession::Reply reply = session.start();
  std::string text = reply.text;
  for (const std::string& line : lines) {
    // This looks at the reply from before the answer: a script with too many lines fails here,
    // naming the first line the drill did not ask for.
    EXPECT_TRUE(reply.wants_line) << "before " << line;
    reply = session.feed(line);
    text += "> " + line + "\n" + reply.text;
  }
  if (end_of_input) {
    EXPECT_TRUE(reply.wants_line);
    text += session.end_of_input();
  } else {
    // A script without `end_of_input` has to finish the drill. After that the end of input adds
    // nothing, so a final score is not followed by a second one.
    EXPECT_FALSE(reply.wants_line);
    EXPECT_EQ(session.end_of_input(), "");
  }
  return text;
}

TEST(PracticeSession, RightWrongNotANumberHintAndShow) {
  const division::PracticeProblem cubic = problem("x^3 - 6x^2 + 11x - 6", "2");
  PracticeSession session({cubic}, "");
  // The 11 boxes are 7 in the tableau (one value, then a product and a value in three columns), 3
  // quotient coefficients and the remainder. Column 2 earns nothing: its product is right only at
  // the second try and its value comes from the hint. "show" fills the last 6, from column 4's
  // product on. That leaves column 1's value, -8 and 3 0/1, so 3 of 11. Blanks around an answer
  // and capitals in HINT make no difference.
  EXPECT_EQ(transcript(session, {"1", "3", "2", "-4,0", "  ", "HINT", " -8 ", "3 0/1", "show"}),
            "Answer each box with its number; \"hint\" fills it in, \"show\" fills in the rest.\n"
            "Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.\n"
            "The coefficients, highest power first: 1, -6, 11, -6.\n"
            "Column 1: value?\n"
            "> 1\n"
            "Right.\n"
            "Column 2: product?\n"
            "> 3\n"
            "Not right. This box is the root 2 times the value before it, 1: 2, not 3. Try again.\n"
            "Column 2: product?\n"
            "> 2\n"
            "Right.\n"
            "Column 2: value?\n"
            "> -4,0\n"
            "Not a number: -4,0 - use a point.\n"
            "Column 2: value?\n"
            ">   \n"
            "No answer: type a number, or hint or show.\n"
            "Column 2: value?\n"
            "> HINT\n"
            "Hint: This box is the product above it, 2, plus the coefficient -6: -4.\n"
            "Column 3: product?\n"
            ">  -8 \n"
            "Right.\n"
            "Column 3: value?\n"
            "> 3 0/1\n"
            "Right.\n"
            "Column 4: product?\n"
            "> show\n"
            "Column 4, product: 6\n"
            "Column 4, value: 0\n"
            "Quotient, coefficient of x^2: 1\n"
            "Quotient, coefficient of x: -4\n"
            "Quotient, constant term: 3\n"
            "Remainder: 0\n"
            "\n" +
                division::worked_steps(cubic.texts) +
                // The first tries right: column 1's value and column 3's two boxes.
                "Score: 3 of 11 boxes right at the first try.\n");
}

// A run of problems: each ends with its equation and score, the run with
// the total; a close answer is asked again and costs the first try.
TEST(PracticeSession, ARunOfProblemsAndItsTotal) {
  PracticeSession session({problem("x^2 - 1", "1"), problem("x^2 - 1", "1/3")}, "These problems again: ...\n");
  // Each problem has 8 boxes: 5 in the tableau, 2 quotient coefficients and the remainder. The
  // first takes 8 answers, the second 10, since 0.333 and .5 are each followed by another try at
  // the same box. So the second scores 6 of 8, and the total is 8 + 6 = 14 of 16.
  const std::string text = transcript(session, {"1", "1", "1", "1", "0", "1", "1", "0",                   // all right
                                                "1", "0.333", "1/3", ".5", "1/3", "1/9", "-8/9", "1", "1/3",  //
                                                "-8/9"});
  EXPECT_TRUE(text.starts_with("These problems again: ...\nAnswer each box")) << text;
  for (const std::string_view part : {
           "Problem 1 of 2.\nDivide x^2 - 1 by (x - 1): the root is 1.\n",
           "> 0\nRight.\nSo x^2 - 1 = (x - 1)(x + 1).\nScore: 8 of 8 boxes right at the first try.\n\n"
           "Problem 2 of 2.\n",
           "> 0.333\nClose: give it exactly.\nColumn 2: product?\n> 1/3\nRight.\n",
           "> .5\nNot right. This box is the product above it, 1/3, plus the coefficient 0: 1/3, not .5. Try "
           "again.\n",
           "Score: 6 of 8 boxes right at the first try.\nTotal: 14 of 16 boxes right at the first try, in 2 "
           "problems.\n",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
  }
  EXPECT_TRUE(text.ends_with("problems.\n"));
}

TEST(PracticeSession, TheEndOfInputGivesTheScoreSoFar) {
  const division::PracticeProblem cubic = problem("x^3 - 6x^2 + 11x - 6", "2");
  PracticeSession one({cubic}, "");
  // The score is out of all 11 boxes of the problem, not just the ones reached. The 5 used up the
  // first try at column 2's product, so the 2 that follows is right but earns nothing.
  EXPECT_TRUE(transcript(one, {"1", "5", "2"}, true)
                  .ends_with("> 2\nRight.\nColumn 2: value?\n\nEnd of input. Score so far: 1 of 11 boxes right at the "
                             "first try.\n"));
  // A constant has no products and no quotient: its boxes are one value and the remainder, both 5.
  // With the cubic's 11 that makes 13, of which 2 + 1 are right. The problem broken off counts
  // among the "2 of 2".
  PracticeSession two({problem("5", "3"), cubic}, "");
  EXPECT_TRUE(transcript(two, {"5", "5", "1"}, true)
                  .ends_with("Score so far: 1 of 11 boxes right at the first try.\n"
                             "Total so far: 3 of 13 boxes right at the first try, in 2 of 2 problems.\n"));
  // Nothing is asked once the input has ended.
  EXPECT_EQ(two.feed("1").text, "");
}

// The learner's line never puts a control byte on the terminal.
TEST(PracticeSession, AnAnswersControlBytesAreShownEscaped) {
  PracticeSession session({problem("x - 1", "1")}, "");
  // This drill is left unfinished, which `transcript` would report as a failure, so it is started
  // by hand.
  session.start();
  EXPECT_EQ(session.feed("\x1b[2J").text, "Not a number: \\x1b[2J.\nColumn 1: value?\n");
}

}  // namespace
}  // namespace synthdiv::app
