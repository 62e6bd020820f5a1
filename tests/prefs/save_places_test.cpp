// Where a save puts the preferences: through the user's links to a folder of their own, and on
// file systems that give no locks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "prefs/cPreferences.h"
#include "refused_locks.h"
#include "support/prefs_bytes.h"

namespace {

std::string Read(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a link reads, as it was written; empty when path is no link.
std::string LinkText(const QString& path) {
  char text[4096];
  const ssize_t length = ::readlink(path.toUtf8().constData(), text, sizeof text);
  return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

fw::Ref<fw::Dictionary> Options(bool showHelp) {
  auto d = fw::New<fw::Dictionary>();
  d->Value("ShowHelp", showHelp);
  return d;
}

bool ShowHelpReadBack() {
  cPreferences prefs("Quarvel");
  const auto global = prefs.GetData("Global");
  return global && std::get<bool>(global->Value("ShowHelp"));
}

class SavePlacesTest : public testing::Test {
protected:
  void SetUp() override {
    QDir(dir.path()).mkpath("config");
    setenv("XDG_CONFIG_HOME", config().toStdString().c_str(), 1);
  }
  QString config() const { return dir.filePath("config"); }
  QString prefs() const { return dir.filePath("config/Quarvel"); }
  // The folder's names, sorted, one space apart.
  static std::string Entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names.join(' ').toStdString();
  }
  // Three saves of alternating options, each of which must reach the file.
  void SaveThreeTimes() {
    for (const bool showHelp : {true, false, true}) {
      cPreferences prefs("Quarvel");
      prefs.SetAndSave("Global", Options(showHelp));
      EXPECT_EQ(prefs.Info.find("Failed"), std::string::npos) << prefs.Info;
      EXPECT_EQ(ShowHelpReadBack(), showHelp);
    }
  }

  QTemporaryDir dir;
};

// A link made before the file exists, relative, absolute or a chain: the file is made at the
// end of the chain, and every link stays the link it was.
TEST_F(SavePlacesTest, ALinkThatLeadsNowhereYetGetsItsFileAtItsEnd) {
  QDir(dir.path()).mkpath("dots");
  QDir(dir.path()).mkpath("elsewhere");
  struct Chain {
    const char* name;
    QStringList links;  // from the preferences' name on, each "where=what it reads"
    QString end;
  };
  const Chain chains[] = {
      {"absolute", {"config/Quarvel=" + dir.filePath("dots/q.prefs")}, "dots/q.prefs"},
      {"relative", {"config/Quarvel=../dots/q.prefs"}, "dots/q.prefs"},
      {"chain", {"config/Quarvel=../elsewhere/step", "elsewhere/step=../dots/q.prefs"}, "dots/q.prefs"},
  };
  for (const Chain& chain : chains) {
    SCOPED_TRACE(chain.name);
    for (const QString& link : chain.links) {
      const QStringList parts = link.split('=');
      QFile::remove(dir.filePath(parts[0]));
      ASSERT_EQ(::symlink(parts[1].toUtf8().constData(), dir.filePath(parts[0]).toUtf8().constData()), 0);
    }
    QFile::remove(dir.filePath(chain.end));
    SaveThreeTimes();
    for (const QString& link : chain.links) {
      const QStringList parts = link.split('=');
      EXPECT_EQ(LinkText(dir.filePath(parts[0])), parts[1].toStdString());
    }
    EXPECT_EQ(Entries(dir.filePath("dots")), "q.prefs");
    EXPECT_EQ(Entries(config()), "Quarvel");
  }
}

// A link that loops, or one into a folder that is not there: nothing can be saved, the links
// stay, and the program keeps its options for the session.
TEST_F(SavePlacesTest, ALinkThatCanLeadNowhereStaysAndTheSaveFails) {
  for (const char* leadsTo : {"Quarvel", "../missing/q.prefs"}) {
    SCOPED_TRACE(leadsTo);
    QFile::remove(prefs());
    ASSERT_EQ(::symlink(leadsTo, prefs().toUtf8().constData()), 0);
    cPreferences store("Quarvel");
    store.SetAndSave("Global", Options(false));
    EXPECT_NE(store.Info.find("Preferences: Failed to save!"), std::string::npos) << store.Info;
    EXPECT_EQ(std::get<bool>(store.GetData("Global")->Value("ShowHelp")), false);
    struct stat link {};
    ASSERT_EQ(::lstat(prefs().toUtf8().constData(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(Entries(config()), "Quarvel");
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
  }
}

// Where the file system refuses locks, a save goes on unlocked and leaves nothing of its own
// behind; the clean-up removes a leftover only once it has not changed for a minute, since a
// fresh one may be another copy's save in progress.
class RefusedLocksTest : public SavePlacesTest, public testing::WithParamInterface<int> {};

TEST_P(RefusedLocksTest, SavesWriteTheFileAndTakeOnlyStaleLeftovers) {
  const QString stale = config() + "/.Quarvel.saving-Old123";
  const QString fresh = config() + "/.Quarvel.saving-New456";
  for (const QString& planted : {stale, fresh}) std::ofstream(planted.toStdString()) << "a killed save";
  const struct timespec twoMinutesAgo[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, stale.toUtf8().constData(), twoMinutesAgo, 0), 0);
  const RefusedLocks refused(GetParam());
  SaveThreeTimes();
  EXPECT_EQ(Entries(config()), ".Quarvel.saving-New456 Quarvel");
  EXPECT_EQ(Read(fresh), "a killed save");
}

INSTANTIATE_TEST_SUITE_P(, RefusedLocksTest, testing::Values(ENOLCK, EOPNOTSUPP, ENOSYS),
                         [](const auto& info) { return std::string(info.param == ENOLCK       ? "ENOLCK"
                                                                   : info.param == EOPNOTSUPP ? "EOPNOTSUPP"
                                                                                              : "ENOSYS"); });

}  // namespace
