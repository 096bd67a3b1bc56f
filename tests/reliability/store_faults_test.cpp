// A fault of the database file or its folder met by a record save, a cancellation and the back-up:
// the file removed under the running program, or a program folder its user may not write. Each
// says what is wrong and what to do in the same words as a bill's print (in the words its own
// message carries them), and nothing is written.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "billing/labxray/testcancelform.h"
#include "billing/outpatient/frmCancelBill.h"
#include "faults.h"
#include "shell/frmCopyDB.h"
#include "shell/users_support.h"

namespace {

enum class StoreFault { FileRemoved, FolderNotWritableToTheUser };

struct StoreFaultCase {
  const char* name;
  StoreFault fault;
  const char* says;  // {folder} stands for the program folder
};
void PrintTo(const StoreFaultCase& c, std::ostream* os) { *os << c.name; }

class StoreFaultTest : public UsersTest, public ::testing::WithParamInterface<StoreFaultCase> {
protected:
  void TearDown() override {
    notWritable.reset();
    UsersTest::TearDown();
  }
  // Makes the fault; the program's connection goes on with the file it opened. Skips where the
  // fault cannot be made here.
  void makeTheFault() {
    switch (GetParam().fault) {
      case StoreFault::FileRemoved: ASSERT_TRUE(RemoveDatabaseFile(dbPath(), folder() + "/kept.mdb")); break;
      case StoreFault::FolderNotWritableToTheUser:
        notWritable = std::make_unique<FolderNotWritableToTheUser>(folder(), dbPath());
        if (!notWritable->made()) GTEST_SKIP() << "the folder stays writable to this user";
        break;
    }
  }
  QString says() const { return QString::fromUtf8(GetParam().says).replace("{folder}", folder()); }
  // What the program's connection holds.
  QString held(const char* sql) const { return gCon->QueryValue(QString::fromLatin1(sql)).toText(); }
  // The boxes a click shows, none of them scripted.
  std::vector<ShownBox> shownBy(QWidget& button) {
    boxes().allowAny(vbYes);
    boxes().clearShown();
    Click(button);
    boxes().strict();
    return boxes().shown();
  }

  std::unique_ptr<FolderNotWritableToTheUser> notWritable;
  // Where the back-up goes; it outlives TearDown, where the test's own user comes back.
  QTemporaryDir target;
};

TEST_P(StoreFaultTest, ARecordSaveSaysSoAndKeepsTheNewRowPending) {
  addUser("tumbo");
  open();
  clickNew();
  fill("kip", "pw", "pw", 0);
  ASSERT_NO_FATAL_FAILURE(makeTheFault());
  if (IsSkipped()) return;
  const std::vector<ShownBox> shown = shownBy(form->Picture9);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].prompt, "Cannot add the row: " + says());
  EXPECT_EQ(mode(), "edit");
  EXPECT_EQ(held("SELECT group_concat(UserName) FROM SettingsNewUser"), "tumbo");
}

// The out-patient cancellation shows the database's words alone; the laboratory one its
// "Database Error" box with the words on a second line.
TEST_P(StoreFaultTest, ACancellationSaysSoAndMarksNothing) {
  exec("INSERT INTO OutPatientPrintDetails VALUES "
       "(5, '2026-12-09', '70', '', '', '', '', '', '', '70', 'Mini', 'OP5', 'Available');"
       "INSERT INTO LabPrintDetails VALUES (5, '2026-12-03', 'CBC', '150', '0', '150', '150', 'Tara', 'OP21', "
       "'Available')");
  struct Case {
    const char* name;
    std::function<QWidget*()> open;  // the form with bill 5 shown; its cancel button
    const char* says;
    const char* title;
    const char* table;
  };
  const Case cases[] = {
      {"out-patient",
       [] {
         auto* f = ShowForm<frmCancelBill>();
         TypeKeys(f->cmbBillNumber, "5");
         return static_cast<QWidget*>(&f->Picture1);
       },
       "Cannot change the row: ", "", "OutPatientPrintDetails"},
      {"laboratory",
       [] {
         auto* f = ShowForm<frmCancelLabBill>();
         TypeKeys(f->cmbBillNumber, "5");
         return static_cast<QWidget*>(&f->Picture1);
       },
       "Database Error. Please Check the database and try again\r\nCannot change the row: ", "Database Error",
       "LabPrintDetails"},
  };
  ASSERT_NO_FATAL_FAILURE(makeTheFault());
  if (IsSkipped()) return;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* cancel = c.open();
    const std::vector<ShownBox> shown = shownBy(*cancel);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "Do you Wish to Cancel ( Delete ) the Current Bill");
    EXPECT_EQ(shown[1].prompt, c.says + says());
    EXPECT_EQ(shown[1].title, c.title);
    EXPECT_EQ(held(QStringLiteral("SELECT group_concat(BillDelete) FROM %1").arg(c.table).toLatin1().constData()),
              "Available");
  }
}

// The copy is written from the file the program has open, and said to be stored; the second line
// says why its folder was not remembered.
TEST_P(StoreFaultTest, TheBackUpIsWrittenAndItsSecondLineSaysSo) {
  // A folder anybody may write, as a stick is.
  ASSERT_TRUE(QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
  auto* f = ShowForm<frmCopyDB>();
  ASSERT_TRUE(f);
  f->dirList.SetPath(target.path());
  ASSERT_NO_FATAL_FAILURE(makeTheFault());
  if (IsSkipped()) return;
  const std::vector<ShownBox> shown = shownBy(f->Picture1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].prompt, "Back-up Successfully stored in " + target.path() +
                                 " this Directory\r\nThe folder was not remembered for the next back-up: "
                                 "Cannot change the row: " +
                                 says());
  EXPECT_TRUE(QFileInfo(target.path() + "/backupostrel.mdb").isFile());
}

const StoreFaultCase kStoreFaults[] = {
    {"FileRemoved", StoreFault::FileRemoved,
     "the database file was removed or replaced while Halvion was running: close Halvion and start it again"},
    {"FolderNotWritableToTheUser", StoreFault::FolderNotWritableToTheUser,
     "the folder holding the database (\"{folder}\") may not be written, and Halvion needs to write there: make it "
     "writable for the user Halvion runs as, then try again (Permission denied)"},
};
INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultTest, ::testing::ValuesIn(kStoreFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
