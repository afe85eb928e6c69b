#pragma once

#include <string>

// Small values that outlast a run. Changes reach the file on Save. A getter yields its fallback
// for a key that is absent or holds another type.
namespace varnock::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
void Save();
// Has the next use read the file again, as in a new process. For tests, which run many games in
// one.
void Forget();

}  // namespace varnock::Preferences
