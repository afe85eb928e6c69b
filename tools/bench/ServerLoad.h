#pragma once

#include "engine/Time.h"

namespace varnock::bench {

// Starts varnock-server beside this program and has `clients` players sign in over loopback, sit
// at its public trick tables and bid and play as people do. Once they have settled it measures, for
// `length` seconds, how soon each bid and card is answered and what the server costs.
void MeasureServer(int clients, Seconds length);

}  // namespace varnock::bench
