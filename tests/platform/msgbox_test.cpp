// The program's own message box: what it is given is shown as text, never read as markup.
#include "platform/msgbox.h"
#include "support/fixture.h"
#include "support/shown_text.h"

namespace {

using MessageBoxTest = HalvionTest;

// Each prompt carries tags, or none, and must reach the drawn box as the same characters, in plain
// format, shown as written.
TEST_F(MessageBoxTest, ItsTextIsShownAsWrittenNeverAsMarkup) {
  const struct {
    const char* why;
    const char* prompt;
    int style;
  } cases[] = {
      {"a folder named as a heading", "Back-up Successfully stored in /srv/<h1>BIG</h1> this Directory", vbOKOnly},
      {"a name in bold", "<b>Ann</b>", vbCritical},
      {"a picture", "<img src=x>", vbExclamation},
      {"a question naming a patient", "Delete <i>OP1</i> ?", vbYesNo + vbQuestion},
      {"the computer a lock file names",
       "Halvion is already running on this database on the computer \"<h2>DESK</h2>\". Once it is closed there, "
       "delete the file \"/srv/quorveldb.mdb.lock\" and start again.",
       vbCritical},
      {"two lines, the first with the folder",
       "Back-up Successfully stored in <u>/srv</u> this Directory\r\nThe folder was not remembered for the next "
       "back-up: database is locked",
       vbOKOnly},
      {"a fixed message", "Please Select the Patient Name First", vbCritical},
  };
  // Kept across the loop, so its drawn boxes add up over every case for the count checked at the
  // end.
  const RealBoxesBesideTheScript real;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const QString prompt = QString::fromLatin1(c.prompt);
    // The script answers Yes, but the masked button bits decide what MsgBox returns: vbYesNo +
    // vbQuestion still masks to vbYesNo.
    boxes().expect(prompt, QString(), c.style, vbYes);
    // Qt's answer: a question's Yes, a message's OK.
    EXPECT_EQ(MsgBox(prompt, c.style), (c.style & 0x7) == vbYesNo ? vbYes : vbOK);
    // Stops this case before back() is read from an empty list.
    ASSERT_FALSE(real.drawn().empty());
    const DrawnBox& box = real.drawn().back();
    EXPECT_EQ(box.text, prompt);
    EXPECT_TRUE(box.formatPlain);
    EXPECT_TRUE(box.asWritten);
  }
  // Exactly one box drawn per case: no prompt was split into two boxes or shown twice.
  EXPECT_EQ(real.drawn().size(), std::size(cases));
}

}  // namespace
