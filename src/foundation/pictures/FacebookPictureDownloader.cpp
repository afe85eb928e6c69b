/*
 * Hands out pictures by address or user id, running one job per key and sharing it between
 * requests. The table of running downloads is reached through one function that first throws out
 * those that are over, so a finished key starts afresh. Leaving the table does not end a download,
 * since its routine holds the object too. The file also looks up packaged faces and empties
 * folders of the picture cache.
 */
#include "foundation/pictures/FacebookPictureDownloader.h"

#include <algorithm>
#include <map>

#include "engine/Resources.h"
#include "foundation/constants/GameProduct.h"
#include "foundation/constants/MakerStorageKeys.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/util/Timestamps.h"
#include "platform/Platform.h"

namespace varnock::FacebookPictureDownloader {
namespace {

namespace fs = std::filesystem;

using Downloads = std::map<std::string, std::shared_ptr<PictureDownloaderJob>>;

Downloads& DownloadsInProgress() {
  static Downloads downloads;
  std::erase_if(downloads, [](const auto& entry) { return !entry.second->IsUnderWay(); });
  return downloads;
}

// The key is both the table's index and the value of the field that keyField names, which tells
// the job whether it was given an address or an id. Returns null when no job serves the request:
// for an empty key or when offline.
JobPtr Download(const std::string& key, std::string PictureDownloaderJob::*keyField,
                PictureCallback callback) {
  if (key.empty()) return nullptr;
  if (!platform::Get().device->IsInternetReachable()) {
    if (callback) callback(nullptr);
    RemoveDownloadForKey(key);
    return nullptr;
  }
  auto& download = DownloadsInProgress()[key];
  // The lookup above leaves a null pointer for a new key, which is how a first request is told
  // from one that joins a running download.
  if (!download) {
    download = std::make_shared<PictureDownloaderJob>();
    (*download).*keyField = key;
    download->StartDownload();
  }
  download->callback = std::move(callback);
  return download->DownloaderJob();
}

// Links are followed first, since one may lead out as well as ".." does.
bool LiesWithin(const fs::path& inner, const fs::path& outer) {
  const fs::path root = fs::weakly_canonical(outer), path = fs::weakly_canonical(inner);
  // Compares whole path components, so "/c/cache2" is not within "/c/cache", though the text
  // begins alike. The folder itself counts as within.
  return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

}  // namespace

JobPtr DownloadPictureFromURL(const std::string& avatarURL, PictureCallback callback) {
  return Download(avatarURL, &PictureDownloaderJob::m_AvatarURL, std::move(callback));
}

void DownloadPicture(const std::string& facebookID, PictureCallback callback) {
  Download(facebookID, &PictureDownloaderJob::m_FacebookID, std::move(callback));
}

void GetLocalPicture(const std::string& picName, const PictureCallback& callback) {
  if (!picName.empty() && callback) callback(Resources::LoadTexture("UIFaces/" + picName));
}

bool IsPictureAlreadyDownloaded(const std::string& pictureURL) {
  std::error_code ignored;
  // Takes the picture's address, not a user id, and looks only for the file, without checking that
  // it holds a picture.
  return fs::exists(PictureDownloaderJob::CacheFileOf(pictureURL), ignored);
}

void RemoveDownloadForKey(const std::string& downloadKey) {
  // A later request for this key finds no entry and starts a second download beside the one still
  // running.
  DownloadsInProgress().erase(downloadKey);
}

void RemoveCallbackForKey(const std::string& downloadKey) {
  const Downloads& downloads = DownloadsInProgress();
  // The entry stays, so a later request for the key can still join the download and set its own
  // callback.
  if (downloads.contains(downloadKey)) downloads.at(downloadKey)->callback = nullptr;
}

void ClearFBCache(const std::string& folderName) {
  const fs::path& cache = platform::Get().folders.cache;
  try {
    // Inside the try because resolving the paths may itself throw. An absolute folder name
    // replaces the cache path when joined, and is refused here too.
    if (!LiesWithin(cache / folderName, cache)) return;
    // Stored before the folder is opened, so the time is noted even when there is no such folder.
    LocalStorage::GetLocalStorage(kGameProductName)
        .SetInt(Kestrune::LocalStorageKeys::FB_CACHE_CLEARED_TIMESTAMP,
                Util::CurrentUTCTimestamp());
    for (const fs::directory_entry& entry : fs::directory_iterator(cache / folderName)) {
      if (!entry.is_directory()) fs::remove(entry);
    }
  } catch (const std::system_error&) {
    // Most often there is no such folder yet.
  }
}

}  // namespace varnock::FacebookPictureDownloader
