#pragma once

#include <string>

#include "foundation/pictures/PictureDownloaderJob.h"

// Profile pictures, by address or by social-network user id. One download runs per key at a time: a
// second request takes over its callback. Offline, the callback gets null at once. An empty key or
// name does nothing.
namespace varnock::FacebookPictureDownloader {

JobPtr DownloadPictureFromURL(const std::string& avatarURL, PictureCallback callback);
void DownloadPicture(const std::string& facebookID, PictureCallback callback);
// One of the packaged faces.
void GetLocalPicture(const std::string& picName, const PictureCallback& callback);
bool IsPictureAlreadyDownloaded(const std::string& pictureURL);

// The download itself goes on in both cases.
void RemoveDownloadForKey(const std::string& downloadKey);
void RemoveCallbackForKey(const std::string& downloadKey);

// Deletes the files, not the folders, in that folder of the cache. A name that leads out of the
// cache is refused. Never fails.
void ClearFBCache(const std::string& folderName);

}  // namespace varnock::FacebookPictureDownloader
