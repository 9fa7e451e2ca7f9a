#pragma once
// The address the login is recorded with.
#include <QString>

// The first IPv4 address of an interface that is up and not a loopback, else "127.0.0.1".
QString client_address();
