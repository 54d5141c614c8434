// Stand-ins for the scene drawing's per-frame services until it lands.
#pragma once

extern int masPointersFgrTeneKrugi_NowKlv;
