# sources of the mysql area
