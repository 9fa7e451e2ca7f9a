-- What the business procedures share: who may run which function. Reads go through the application's
-- SELECT grants; every change of business data goes through a procedure that names the caller's
-- session token, checks the caller's right here and runs in one transaction.
-- Load after roles.sql, as a database administrator.
USE qevk_oa;

DELIMITER $$

-- Whether the account may run a function of a module: an administrator may run all; anyone else needs
-- a visible menu entry (granted in menu_rights, itself or through a folder above it) that runs it,
-- either as "@" + the number internal_functions gives the function or, with p_function NULL, as any
-- function or the desktop panel of the module.
CREATE DEFINER = 'orvanta_owner'@'localhost' FUNCTION may_run(p_account VARCHAR(32), p_module VARCHAR(255),
    p_function VARCHAR(128)) RETURNS TINYINT
  READS SQL DATA SQL SECURITY DEFINER
BEGIN
  IF EXISTS (SELECT 1 FROM administrators WHERE BINARY account = BINARY p_account) THEN
    RETURN 1;
  END IF;
  RETURN EXISTS (
    WITH RECURSIVE granted (id) AS (
      SELECT menu_id FROM menu_rights WHERE BINARY account = BINARY p_account
      UNION
      SELECT m.id FROM sys_menu m JOIN granted g ON m.`上级` = g.id)
    SELECT 1 FROM granted g JOIN sys_menu m ON m.id = g.id
      LEFT JOIN internal_functions f ON m.`工作路径` = CONCAT('@', f.number)
      WHERE (f.module_file = p_module AND (p_function IS NULL OR f.function_name = p_function))
         OR (p_function IS NULL AND m.`对应文件` = p_module));
END$$

-- The account behind a valid session token that may run the function (see may_run); refuses with a
-- message naming the function (p_label) otherwise.
CREATE DEFINER = 'orvanta_owner'@'localhost' PROCEDURE require_right(IN p_token VARCHAR(128),
    IN p_module VARCHAR(255), IN p_function VARCHAR(128), IN p_label VARCHAR(64), OUT p_account VARCHAR(32))
  MODIFIES SQL DATA SQL SECURITY DEFINER
BEGIN
  DECLARE v_address VARCHAR(64);
  DECLARE v_message VARCHAR(200);
  CALL session_account(p_token, p_account, v_address);
  IF NOT may_run(p_account, p_module, p_function) THEN
    SET v_message = CONCAT('没有“', p_label, '”的权限，请与管理员联系。');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = v_message;
  END IF;
END$$

DELIMITER ;
