#include "toolkitdebug.h"

// Debug messages are off by default; info and above would pass, but nothing writes them here.
Q_LOGGING_CATEGORY(hvToolkit, "hv.toolkit", QtInfoMsg)
