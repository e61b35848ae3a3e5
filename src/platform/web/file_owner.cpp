#include "check/file_owner.h"

// The page's in-memory files have no owner, and the browser knows no accounts.
std::string FileOwnerLogin(const std::filesystem::path&) { return {}; }

bool IsLoginName(const std::string&) { return false; }
