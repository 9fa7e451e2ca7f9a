# sources of the system area
