#include "framework/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <ctime>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fw {

namespace {
QString ToQt(const String& path) { return QString::fromStdString(path); }

// A save's new file is hidden and carries a fixed word, so that its name cannot be taken for
// one of the user's files: ".Quarvel.saving-" and six letters or digits.
constexpr int kRandomLetters = 6;
QString SavingPrefix(const QFileInfo& target) { return "." + target.fileName() + ".saving-"; }

// A save holds its new file locked until the file has taken the target's place, so that the
// clean-up of another running copy's save leaves it alone. The lock can only follow the making
// of the file: one that a clean-up took in between is given up (that clean-up removes it).
// Where the file system gives no locks (a network folder without its lock service answers
// ENOLCK, others EOPNOTSUPP, ENOSYS or EINVAL), the save goes on unlocked, as saves always did
// there; clean-ups then tell a save in progress by its age.
bool HoldAsOwnSave(QFile& file) {
  struct stat made {};
  const bool heldByAnother = ::flock(file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (!heldByAnother && ::fstat(file.handle(), &made) == 0 && made.st_nlink > 0) return true;
  file.close();
  return false;
}

// The new file beside the target, made with the target's permissions (a new target gets the
// usual ones less the umask); nil when the folder takes no new file.
std::unique_ptr<QFile> CreateSavingFile(const QFileInfo& target) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const QFileDevice::Permissions permissions =
      target.exists() ? target.permissions()
                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
  for (int attempt = 0; attempt < 100; ++attempt) {
    QString name = SavingPrefix(target);
    for (int i = 0; i < kRandomLetters; ++i)
      name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    auto file = std::make_unique<QFile>(target.dir().filePath(name));
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions)) {
      if (HoldAsOwnSave(*file)) {
        if (target.exists()) file->setPermissions(permissions);
        return file;
      }
      continue;  // another save's clean-up took it between its making and the lock
    }
    // Another name is worth a try only when this one was taken.
    if (!QFileInfo::exists(file->fileName())) return nullptr;
  }
  return nullptr;
}

// A leftover where locks are refused: a save in progress writes its file within milliseconds,
// so one that has not changed for a minute was left by a save that was killed. Its age is
// measured against the file system's own clock (the time of the save just made), so that a
// server whose clock runs apart from this machine's does not make a fresh file look old.
constexpr std::int64_t kStaleAfterSeconds = 60;

bool UnchangedForAMinute(const struct stat& leftover, const struct timespec& now) {
  return now.tv_sec - leftover.st_mtim.tv_sec > kStaleAfterSeconds ||
         (now.tv_sec - leftover.st_mtim.tv_sec == kStaleAfterSeconds && now.tv_nsec >= leftover.st_mtim.tv_nsec);
}

// path removed when it is a regular file that no save holds: taken under the save's lock, without
// waiting, and only when the name still leads to the file that was locked. Where the file system
// refuses locks, only a file that has not changed for a minute is taken.
void RemoveUnheldSave(const QString& path, const struct timespec& now) {
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  // Nothing but a regular file is opened at all: opening a device or a pipe can act on it.
  if (::lstat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat locked {};
  const bool locks = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  const bool refused = !locks && errno != EWOULDBLOCK;
  if ((locks || refused) && ::fstat(fd, &locked) == 0 && (locks || UnchangedForAMinute(locked, now)) &&
      ::lstat(name.constData(), &named) == 0 && S_ISREG(named.st_mode) && locked.st_dev == named.st_dev &&
      locked.st_ino == named.st_ino)
    ::unlink(name.constData());
  ::close(fd);
}

// A save killed before its new file took the old one's place leaves that file behind. Only
// names the save itself gives are removed, only regular files, and none that a save of
// another running copy is writing.
void RemoveLeftoverSaves(const QFileInfo& target) {
  const QRegularExpression leftover(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(SavingPrefix(target)) + QString("[A-Za-z0-9]{%1}").arg(kRandomLetters)));
  // The file system's now: the time of the save just made.
  struct stat saved {};
  struct timespec now {};
  if (::stat(QFile::encodeName(target.filePath()).constData(), &saved) == 0)
    now = saved.st_mtim;
  else
    ::clock_gettime(CLOCK_REALTIME, &now);
  const QFileInfoList entries = target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries)
    if (leftover.match(entry.fileName()).hasMatch()) RemoveUnheldSave(entry.filePath(), now);
}

// Where a chain of links from path ends: each link read from its own folder, the last name
// in the chain whether a file stands there yet or not. Nothing when the chain loops or runs
// longer than the system itself would follow, or a link cannot be read.
std::optional<QString> EndOfLinks(const QString& path) {
  constexpr int kMostLinks = 40;  // as the kernel's own limit for a path
  QString end = path;
  for (int link = 0; link <= kMostLinks; ++link) {
    const QByteArray name = QFile::encodeName(end);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return end;
    QByteArray leadsTo(PATH_MAX, '\0');
    const ssize_t length = ::readlink(name.constData(), leadsTo.data(), leadsTo.size());
    if (length <= 0 || length >= leadsTo.size()) return std::nullopt;
    leadsTo.truncate(length);
    const QString next = QFile::decodeName(leadsTo);
    end = QDir::isAbsolutePath(next) ? next : QFileInfo(end).dir().filePath(next);
  }
  return std::nullopt;
}

// A folder that takes no new file (made read-only by its owner) can still hold a file that may
// be written: then the file itself is rewritten, and its old content is kept to put back unless
// it is longer than keepUpTo bytes.
Ref<BinaryStream> RewriteInPlace(const QString& path, std::int64_t keepUpTo) {
  if (!QFileInfo(path).isFile()) return nullptr;
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return nullptr;
  BinaryStream::Replacing replacing{{}, true, std::nullopt, {}};
  if (file->size() <= keepUpTo) {
    String previous(static_cast<std::size_t>(file->size()), '\0');
    if (file->read(previous.data(), file->size()) != file->size()) return nullptr;
    replacing.previous = std::move(previous);
  }
  if (!file->seek(0)) return nullptr;
  return New<BinaryStream>(std::move(file), std::move(replacing));
}
}  // namespace

Ref<FolderItem> FolderItem::Child(const String& name) const { return New<FolderItem>(path_ + "/" + name); }

bool FolderItem::Exists() const { return QFileInfo::exists(ToQt(path_)); }

Ref<BinaryStream> FolderItem::OpenAsBinaryFile(bool readWrite) const {
  if (!QFileInfo(ToQt(path_)).isFile()) return nullptr;
  auto file = std::make_unique<QFile>(ToQt(path_));
  const QIODevice::OpenMode mode = readWrite ? QIODevice::ReadWrite | QIODevice::ExistingOnly : QIODevice::ReadOnly;
  if (!file->open(mode)) return nullptr;
  return New<BinaryStream>(std::move(file));
}

Ref<BinaryStream> FolderItem::CreateBinaryFile(const String& /*type*/, std::int64_t keepUpTo) const {
  const QString path = ToQt(path_);
  // Through links, the file at the end of the chain is replaced (or made there) and the links
  // stay; a chain that loops saves nowhere.
  const std::optional<QString> end = EndOfLinks(path);
  if (!end) return nullptr;
  const QFileInfo target(*end);
  if (target.exists() && (!target.isFile() || !target.isWritable())) return nullptr;
  if (auto file = CreateSavingFile(target))
    return New<BinaryStream>(std::move(file), BinaryStream::Replacing{target.filePath().toStdString(), false,
                                                                      std::nullopt,
                                                                      [target] { RemoveLeftoverSaves(target); }});
  return RewriteInPlace(target.filePath(), keepUpTo);
}

Ref<FolderItem> PreferencesFolder() {
  QString path = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (path.isEmpty() || QDir::isRelativePath(path)) path = QDir::homePath() + "/.config";
  path = QDir::cleanPath(path);
  if (!QFileInfo::exists(path) && QDir().mkpath(path))
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return New<FolderItem>(path.toStdString());
}

}  // namespace fw
