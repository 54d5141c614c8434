// Public interface of puzzle/.
#pragma once
